/*
 * Keeps the clock in file-level variables that BeginFrame advances together, once per call.
 */
#include "platform/base/time.h"

#include <algorithm>

namespace bauble::Time {
namespace {

float scale = 1;
float delta = 0;
float unscaledDelta = 0;
// The sums are doubles so that short frames still count after a long run.
double now = 0;
double unscaledNow = 0;
int64_t frameCount = 0;
int targetFrameRate = 0;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
float UnscaledDelta() { return unscaledDelta; }
double UnscaledNow() { return unscaledNow; }
int64_t FrameCount() { return frameCount; }
float Scale() { return scale; }
// A negative scale becomes 0, so the game's time never runs backwards.
void SetScale(float value) { scale = std::max(0.f, value); }
int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

void BeginFrame(float realSeconds) {
    // With this argument order, not-a-number counts as 0. A frame of 0.25 s counts as 0.1, and at
    // scale 0.5 delta is 0.05.
    unscaledDelta = std::min(std::max(0.f, realSeconds), MAX_DELTA);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

void Restart() {
    scale = 1;
    delta = unscaledDelta = 0;
    now = unscaledNow = 0;
    frameCount = 0;
    targetFrameRate = 0;
}

}  // namespace bauble::Time
