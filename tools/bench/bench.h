#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/component.h"
#include "platform/scene/frame.h"

namespace bauble {

// Times frames of whatever the scene holds, after a few to warm up, and then destroys its nodes. A drawn
// frame is timed until its last pixel is there.
void MeasureFrames(benchmark::State& state, Frame::Draw draw);

// Call before building a scene that is to be drawn.
void StartDrawing();

// Turns its node about y, a few degrees each frame, once Spin has been started.
class Spinner : public Component {
public:
    float degreesPerFrame = 1;

    Routine Spin() {
        while (true) {
            node->Rotate({0, degreesPerFrame, 0});
            co_await NextFrame();
        }
    }
};

}  // namespace bauble
