#include "support/pointer.h"

#include "platform/ui/pointer_events.h"

namespace bauble {

using Kind = InputEvent::Kind;

void PointerTest::Press(Vec2 point) {
    Input::Push({.kind = Kind::Press, .position = point});
    RunFrames();
}

void PointerTest::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = Input::PointerPosition();
    const float frames = std::max(1.0f, std::round(seconds / frameSeconds));
    for (float frame = 1; frame <= frames; ++frame) {
        Input::Push({.kind = Kind::Move, .position = Lerp(from, point, frame / frames)});
        RunFrames();
    }
}

void PointerTest::Release() {
    Input::Push({.kind = Kind::Release, .position = Input::PointerPosition()});
    RunFrames();
}

void PointerTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void PointerTest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void PointerTest::Press(Ref<Node> node) {
    const std::optional<Vec2> point = PointerEvents::PressPoint(node);
    ASSERT_TRUE(point) << (node ? node->Path() : "An empty node") << " cannot be pressed";
    Press(*point);
}

void PointerTest::Tap(Ref<Node> node) {
    Press(node);
    Release();
}

void PointerTest::Type(std::string text) {
    Input::Push({.kind = Kind::Text, .text = std::move(text)});
    RunFrames();
}

void PointerTest::TapKey(Key key) {
    Input::Push({.kind = Kind::KeyDown, .key = key});
    Input::Push({.kind = Kind::KeyUp, .key = key});
    RunFrames();
}

}  // namespace bauble
