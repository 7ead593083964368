/*
 * Presses and taps nodes through the finger; a refusal fails the test with the node's path, yet
 * the test runs on.
 */
#include "support/pointer.h"

namespace bauble {

void PointerTest::Press(Ref<Node> node) {
    EXPECT_TRUE(finger().Press(node)) << (node ? node->Path() : "An empty node") << " cannot be pressed";
}

void PointerTest::Tap(Ref<Node> node) {
    EXPECT_TRUE(finger().Tap(node)) << (node ? node->Path() : "An empty node") << " cannot be tapped";
}

}  // namespace bauble
