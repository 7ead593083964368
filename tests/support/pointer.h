#pragma once

#include <string>

#include "platform/input/input.h"
#include "support/game_test.h"

namespace bauble {

// For tests that touch the screen and type. Every call goes through the input queue and runs the frames that
// the game needs to see it. Points are screen pixels.
class PointerTest : public GameTest {
protected:
    void Press(Vec2 point);
    // In a straight line at an even speed.
    void MoveTo(Vec2 point, float seconds = 0);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);

    // These fail the test if the node is hidden, covered, off screen or not interactable.
    void Press(Ref<Node> node);
    void Tap(Ref<Node> node);

    void Type(std::string text);
    void TapKey(Key key);
};

}  // namespace bauble
