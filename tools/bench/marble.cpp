// The -Wmismatched-new-delete check cannot see that this file replaces both.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "bench.h"
#include "platform/backend/gpu.h"
#include "platform/render/compute_shader.h"
#include "steps/marble/marble_painting_controller.h"
#include "steps/marble/stable_fluids.h"
#include "steps/marble/stiring_controller.h"

namespace {

// Allocations of the whole process, counted so that a frame can show that it makes none.
std::atomic<int64_t> allocations{0};

}  // namespace

// The default allocation, and a count of it.
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

namespace bauble {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float FRAME_SECONDS = 1.f / 60;
// As many as a solver frame dispatches.
constexpr int DISPATCHES = 84;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// One frame of the marble tank's flow while the needle stirs, against 84 dispatches of the bare five-point
// kernel over the same buffers and groups, in turn in the same run: "ratio" is the frame's time over theirs,
// and "allocations" those that a frame made.
void FluidFrame(benchmark::State& state) {
    StartDrawing();
    const auto config = MakeAsset<MarblePaintingConfig>();
    config->resolution = static_cast<int>(state.range(0));
    config->waterSurfaceTexture = MakeAsset<Texture>(config->resolution, config->resolution);
    config->waterSurfaceTexture->Fill(Color::Hex(0xFFB5D0));
    const Ref<Node> tank = Node::Create("Tank");
    tank->SetActive(false);
    const Ref<StableFluids::Fluid> fluid = tank->Add<StableFluids::Fluid>();
    fluid->config = config;
    tank->SetActive(true);
    MarblePaintingController::RequestSimulationStart.Raise();
    StiringController::StiringStarted.Raise();

    ComputeShader bare("stable_fluids", {"Jacobi1"});
    bare.SetFloat("Alpha", -1);
    bare.SetFloat("Beta", 4);
    bare.SetTexture(0, "B1_in", StableFluids::Fluid::VFB::V2);
    bare.SetTexture(0, "X1_in", StableFluids::Fluid::VFB::P1);
    bare.SetTexture(0, "X1_out", StableFluids::Fluid::VFB::P2);

    float angle = 0;
    // The needle's signal is the stirring's, not the solver's.
    const auto moveNeedle = [&] {
        angle += 0.2f;
        StiringController::StiringNormalizedPositionChanged.Raise(0.3f *
                                                                  Vec2(std::cos(angle), std::sin(angle)));
    };
    const auto stirFrame = [&] {
        fluid->Simulate(FRAME_SECONDS);
        Gpu::Finish();
    };
    const auto bareFrame = [&] {
        for (int i = 0; i < DISPATCHES; ++i) bare.Dispatch(0, fluid->ThreadCountX(), fluid->DispatchCountY());
        Gpu::Finish();
    };
    for (int i = 0; i < 3; ++i) {
        moveNeedle();
        stirFrame();
        bareFrame();
    }

    double solver = 0, dispatches = 0;
    int64_t allocated = 0;
    for (auto _ : state) {
        moveNeedle();
        const int64_t before = allocations.load();
        const Clock::time_point start = Clock::now();
        stirFrame();
        const Clock::time_point middle = Clock::now();
        allocated += allocations.load() - before;
        bareFrame();
        solver += Seconds(middle - start);
        dispatches += Seconds(Clock::now() - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    state.counters["ratio"] = solver / dispatches;
    state.counters["allocations"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    tank->Destroy();
    Frame::Advance(FRAME_SECONDS);
}
BENCHMARK(FluidFrame)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace bauble
