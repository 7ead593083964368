// From starting the program to its first frame on screen, as the game starts: the data folder, the window,
// the sound's mixdown, the game, one frame drawn and presented; the devices for sound and rumble open after
// it. Each start is a process of its own, started after one that warms the caches, on a data folder that the
// earlier starts left, as a returning player's.
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/game.h"
#include "bench.h"
#include "platform/backend/app_window.h"
#include "platform/backend/audio_device.h"
#include "platform/backend/gpu.h"
#include "platform/sdk/local_sdk.h"
#include "platform/storage/storage.h"
#include "support/temporary_folder.h"

namespace bauble {
namespace {

using Clock = std::chrono::steady_clock;

int64_t Ticks() { return Clock::now().time_since_epoch().count(); }

// Of the calling thread's own work, which other programs on the machine do not lengthen.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Its arguments are the data folder and the steady clock's ticks when the process was asked for, which are
// the same in every process.
void StartGame(const std::vector<std::string>& arguments) {
    const int64_t asked = std::stoll(arguments.at(1));
    // A window with no display, and no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Storage storage(arguments.at(0));
    AppWindow window;
    const AudioDevice audio;
    const Game game(std::make_unique<LocalSdk>(), 1);
    const float seconds = window.WaitForNextFrame();
    window.PumpEvents();
    Frame::Advance(seconds, Frame::Draw::Yes);
    window.Present();
    Gpu::Finish();
    const Clock::duration took(Ticks() - asked);
    ReportCounter("seconds", std::chrono::duration<double>(took).count());
    ReportCounter("main thread s", ThreadSeconds());
}
const AloneRegistration subject("start-up", StartGame);

void StartToFirstFrame(benchmark::State& state) {
    const TemporaryFolder data;
    const auto start = [&] { RunAlone(state, "start-up", {data.path, std::to_string(Ticks())}); };
    start();
    double mainThread = 0;
    for (auto _ : state) {
        start();
        state.SetIterationTime(state.counters["seconds"]);
        mainThread += state.counters["main thread s"];
    }
    state.counters.erase("seconds");
    state.counters["main thread s"] = mainThread / static_cast<double>(state.iterations());
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace bauble
