#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/frame.h"

namespace bauble {

// Times frames of whatever the scene holds, after a few to warm up, and then destroys its nodes. A drawn
// frame is timed until its last pixel is there.
void MeasureFrames(benchmark::State& state, Frame::Draw draw);
// One frame that is timed as MeasureFrames times it, in seconds.
double TimedFrame(Frame::Draw draw);

// Call before building a scene that is to be drawn.
void StartDrawing();

// The yardstick for every drawn frame: a full-screen backdrop and 40,000 lit triangles, multisampled.
// Gives the count of triangles.
int BuildBareFrame();

// The game runs once in a process, so a subject that starts it runs alone, in a process of its own:
// `build/bench --alone NAME ARGUMENTS...`. What such a subject prints on its output goes to the bench's,
// but for the lines that ReportCounter writes, which become counters of the benchmark that ran it.
using AloneSubject = std::function<void(const std::vector<std::string>& arguments)>;
struct AloneRegistration {
    AloneRegistration(std::string name, AloneSubject subject);
};
// Runs the subject in a new process and sets the counters that it reported. Throws when it fails.
void RunAlone(benchmark::State& state, const std::string& name,
              const std::vector<std::string>& arguments = {});
// Inside a subject that runs alone.
void ReportCounter(std::string_view name, double value);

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
