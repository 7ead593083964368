// Random taps, drags and holds anywhere on the screen, before the players begin. It touches through the
// finger alone, so what the game blocks, such as the screen during an ad, it cannot reach.
#pragma once

#include "platform/base/random.h"
#include "platform/ui/finger.h"

namespace bauble::playthrough {

class Monkey {
public:
    Monkey(Finger& finger, uint64_t seed) : finger(finger), random(seed) {}

    // Touches for that many frames, or a gesture more, and never leaves the finger down.
    void Play(int frames, Vec2 screen);

private:
    // One gesture, or a pause.
    void gesture(Vec2 screen);

    Finger& finger;
    RandomStream random;
};

}  // namespace bauble::playthrough
