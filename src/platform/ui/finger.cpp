/*
 * Queues touch and key events and runs frames between them, so each event has had its frame before
 * the next one is queued. The longer gestures are chains of Press, MoveTo, Wait and Release, each
 * of which runs at least one frame.
 */
#include "platform/ui/finger.h"

#include "platform/ui/pointer_events.h"

namespace bauble {

using Kind = InputEvent::Kind;

void Finger::Press(Vec2 point) {
    Input::Push({.kind = Kind::Press, .position = point});
    step();
}

void Finger::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = Input::PointerPosition();
    // At 1/60 s a frame, 0.2 s makes 12 moves. With 0 s there is still one, which lands on `point`
    // since its fraction is 1.
    const float frames = std::max(1.0f, std::round(seconds / frameSeconds));
    for (float frame = 1; frame <= frames; ++frame) {
        Input::Push({.kind = Kind::Move, .position = Lerp(from, point, frame / frames)});
        step();
    }
}

void Finger::Release() {
    Input::Push({.kind = Kind::Release, .position = Input::PointerPosition()});
    step();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Finger::Hold(Vec2 point, float seconds) {
    Press(point);
    // Press has already run one frame of the hold, so it is taken off here.
    Wait(seconds - frameSeconds);
    Release();
}

void Finger::Wait(float seconds) {
    const int count = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int i = 0; i < count; ++i) step();
}

void Finger::step() {
    ++frames;
    nextFrame();
}

bool Finger::Press(Ref<Node> node) {
    // Without a point, no event is queued and no frame runs.
    const std::optional<Vec2> point = PointerEvents::PressPoint(node);
    if (point) Press(*point);
    return point.has_value();
}

bool Finger::Tap(Ref<Node> node) {
    if (!Press(node)) return false;
    Release();
    return true;
}

void Finger::Type(std::string text) {
    Input::Push({.kind = Kind::Text, .text = std::move(text)});
    step();
}

void Finger::TapKey(Key key) {
    Input::Push({.kind = Kind::KeyDown, .key = key});
    Input::Push({.kind = Kind::KeyUp, .key = key});
    step();
}

}  // namespace bauble
