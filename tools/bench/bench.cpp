#include "bench.h"

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"

namespace bauble {
namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
constexpr int WARM_UP_FRAMES = 5;

void runFrame(Frame::Draw draw) {
    Frame::Advance(FRAME_SECONDS, draw);
    // Reading the picture waits for the driver.
    if (draw == Frame::Draw::Yes) benchmark::DoNotOptimize(Graphics::Screenshot()->Bytes().data());
}

}  // namespace

void MeasureFrames(benchmark::State& state, Frame::Draw draw) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) runFrame(draw);
    while (state.KeepRunning()) runFrame(draw);
    if (draw == Frame::Draw::Yes) state.counters["draw calls"] = Graphics::DrawCalls();

    for (Ref<Node> node : Scenes::AllNodes(Search::All)) node->Destroy();
    Frame::Advance(FRAME_SECONDS);
}

void StartDrawing() {
    if (!Graphics::IsStarted()) Graphics::StartOffscreen(540, 960);
}

}  // namespace bauble

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bauble::Frame::Quit();
    return bauble::Faults::Count() == 0 ? 0 : 1;
}
