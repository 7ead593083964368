#pragma once

#include <string>

#include "platform/ui/finger.h"
#include "support/game_test.h"

namespace bauble {

// For tests that touch the screen and type, through the finger that the playthrough uses too. Points are
// screen pixels.
class PointerTest : public GameTest {
protected:
    void Press(Vec2 point) { finger().Press(point); }
    // In a straight line at an even speed.
    void MoveTo(Vec2 point, float seconds = 0) { finger().MoveTo(point, seconds); }
    void Release() { finger().Release(); }
    void Tap(Vec2 point) { finger().Tap(point); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f) { finger().Drag(from, to, seconds); }

    // These fail the test if the node is hidden, covered, off screen or not interactable.
    void Press(Ref<Node> node);
    void Tap(Ref<Node> node);

    void Type(std::string text) { finger().Type(std::move(text)); }
    void TapKey(Key key) { finger().TapKey(key); }

private:
    // Made at each use, so that it follows changes to frameSeconds.
    Finger finger() {
        return {[this] { RunFrames(); }, frameSeconds};
    }
};

}  // namespace bauble
