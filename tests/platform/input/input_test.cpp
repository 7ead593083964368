/*
 * Feeds raw events into Input and checks what each frame reports. Pushed events wait in line until
 * BeginFrame takes them up, and one frame takes only as many as it can show without losing a press
 * or a release. The state belongs to the class as a whole, so the fixture restarts it before each
 * test.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace bauble {
namespace {

using enum InputEvent::Kind;

// No finger, key or block of an earlier test in the same process.
class InputTest : public testing::Test {
protected:
    InputTest() { Input::Restart(); }
};

void Touch(InputEvent::Kind kind, Vec2 position, int64_t finger = 0) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.finger = finger;
    Input::Push(event);
}

TEST_F(InputTest, GesturesFasterThanAFrameAreSpreadOverFrames) {
    Touch(Move, {5, 5});
    Touch(Press, {10, 10});
    Touch(Move, {20, 10});
    Touch(Release, {40, 10});
    Touch(Press, {90, 90});

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    // The pointer jumped here from (5, 5), but a press starts a new gesture and must not count as
    // a drag.
    EXPECT_EQ(Input::PointerDelta(), Vec2());

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld() && !Input::PointerPressed());
    // The move and the release are taken together: from 10 to 40 is 30 across, and MouseX gives a
    // tenth of it.
    EXPECT_FLOAT_EQ(Input::MouseX(), 3);

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(90, 90));
}

TEST_F(InputTest, ASecondFingerNeverMovesThePointer) {
    Touch(Press, {10, 10}, 1);
    Input::BeginFrame();
    Touch(Press, {50, 50}, 2);
    Touch(Move, {60, 60}, 2);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::TouchPosition(1), Vec2(60, 60));

    Touch(Release, {10, 10}, 1);
    Touch(Move, {70, 70}, 2);
    Input::BeginFrame();
    // The first of these frames may report the release; after the second, the finger still down
    // must not have become the pointer.
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Input::SetMultiTouch(false);
    Touch(Press, {5, 5}, 3);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, BlockingLiftsTheFingerAndSwallowsPresses) {
    Touch(Press, {10, 10});
    Input::BeginFrame();
    Input::SetBlocked(true);
    Input::BeginFrame();
    // The finger never left the screen, so the release is marked as cancelled.
    EXPECT_TRUE(Input::PointerReleased() && Input::PointerCancelled());

    // The real release of the finger that was already lifted must not be reported a second time.
    Touch(Release, {10, 10});
    Touch(Press, {20, 20});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed() || Input::PointerReleased());

    Input::SetBlocked(false);
    // Its press was swallowed during the block, so this release has nothing to end.
    Touch(Release, {20, 20});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButIsPressedOnce) {
    InputEvent event;
    event.kind = KeyDown;
    event.key = Key::Backspace;
    // The second KeyDown arrives without a KeyUp between, as when a key is held: it types again
    // without a new press.
    for (bool isFirst : {true, false}) {
        Input::Push(event);
        Input::BeginFrame();
        EXPECT_EQ(Input::KeyPressed(Key::Backspace), isFirst);
        EXPECT_EQ(Input::Typing().size(), 1u);
    }
    event.kind = KeyUp;
    Input::Push(event);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

}  // namespace
}  // namespace bauble
