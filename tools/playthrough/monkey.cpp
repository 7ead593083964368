/*
 * Fills a stretch of frames with gestures at random points, one after another, all drawn from one
 * seeded stream.
 */
#include "playthrough/monkey.h"

namespace bauble::playthrough {
namespace {

constexpr float LONGEST_PAUSE = 0.3f;
constexpr float LONGEST_DRAG = 0.6f;
constexpr float LONGEST_HOLD = 1.5f;

}  // namespace

void Monkey::Play(int frames, Vec2 screen) {
    const int end = finger.Frames() + frames;
    while (finger.Frames() < end) gesture(screen);
}

void Monkey::gesture(Vec2 screen) {
    const auto anywhere = [&] { return Vec2(random.Range(0.f, screen.x), random.Range(0.f, screen.y)); };
    const float kind = random.Value();
    // The bounds add up: half the gestures are taps, a quarter drags, 15% holds and the rest
    // pauses, so 0.8 means a hold.
    if (kind < 0.5f) {
        finger.Tap(anywhere());
    } else if (kind < 0.75f) {
        finger.Drag(anywhere(), anywhere(), random.Range(0.05f, LONGEST_DRAG));
    } else if (kind < 0.9f) {
        finger.Hold(anywhere(), random.Range(0.2f, LONGEST_HOLD));
    } else {
        finger.Wait(random.Range(0.f, LONGEST_PAUSE));
    }
}

}  // namespace bauble::playthrough
