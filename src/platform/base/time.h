// The game's clock, in seconds. It moves only when the loop advances a frame.
#pragma once

#include <cstdint>

namespace bauble::Time {

// A frame that took longer counts as this long.
inline constexpr float MAX_DELTA = 0.1f;

// This frame's length and the time since the start, both multiplied by the scale as they pass.
float Delta();
double Now();
float UnscaledDelta();
double UnscaledNow();
int64_t FrameCount();

// 1 is normal speed and 0 a pause. It takes effect with the next frame.
float Scale();
void SetScale(float scale);

// How many frames a second the window aims at; 0 or less, as at first, paces it by the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

// For the loop.
void BeginFrame(float realSeconds);
// For a game begun anew in the same process, as each test is: the clock and the frames start again from 0 at
// normal speed.
void Restart();

}  // namespace bauble::Time
