#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/frame.h"

namespace bauble {

// Times frames of whatever the scene holds, after a few to warm up, and then destroys its nodes. A drawn
// frame is timed until its last pixel is there.
void MeasureFrames(benchmark::State& state, Frame::Draw draw);

// Call before building a scene that is to be drawn.
void StartDrawing();

}  // namespace bauble
