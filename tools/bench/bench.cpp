/*
 * Holds the program's entry point and the helpers that its benchmarks share. Started normally, the
 * program runs the registered benchmarks; started with the alone flag, it runs one subject by name
 * and skips the benchmark library. RunAlone joins the two modes: it launches this same executable
 * with the flag and reads its output through a pipe, where ReportCounter's lines are the protocol
 * between the processes.
 */
#include "bench.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"

namespace bauble {
namespace {

constexpr float FRAME_SECONDS = 1.f / 60;
constexpr int WARM_UP_FRAMES = 5;
constexpr std::string_view ALONE = "--alone";
// Starts a line of a subject's output that is a counter: the prefix, the name, a tab and the value.
constexpr std::string_view COUNTER = "counter\t";

void runFrame(Frame::Draw draw) {
    Frame::Advance(FRAME_SECONDS, draw);
    // Reading the picture waits for the driver.
    if (draw == Frame::Draw::Yes) benchmark::DoNotOptimize(Graphics::Screenshot()->Bytes().data());
}

// Registrations are static objects in several source files, built before main in no fixed order. A
// static inside the function exists from its first use, whichever comes first.
std::map<std::string, AloneSubject>& aloneSubjects() {
    static std::map<std::string, AloneSubject> subjects;
    return subjects;
}

// In single quotes, for the shell.
std::string quoted(const std::string& text) {
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char each : text) out += each == '\'' ? std::string("'\\''") : std::string(1, each);
    return out + "'";
}

}  // namespace

void MeasureFrames(benchmark::State& state, Frame::Draw draw) {
    // Run before KeepRunning starts the clock, so these frames are not in the result.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) runFrame(draw);
    while (state.KeepRunning()) runFrame(draw);
    if (draw == Frame::Draw::Yes) state.counters["draw calls"] = Graphics::DrawCalls();

    for (Ref<Node> node : Scenes::AllNodes(Search::All)) node->Destroy();
    Frame::Advance(FRAME_SECONDS);
}

double TimedFrame(Frame::Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    runFrame(draw);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StartDrawing() {
    if (!Graphics::IsStarted()) Graphics::StartOffscreen(540, 960);
}

AloneRegistration::AloneRegistration(std::string name, AloneSubject subject) {
    // emplace keeps the first subject if a name is registered twice.
    aloneSubjects().emplace(std::move(name), std::move(subject));
}

void RunAlone(benchmark::State& state, const std::string& name, const std::vector<std::string>& arguments) {
    // The link is resolved here because in the shell that popen starts, /proc/self would mean the
    // shell.
    std::string command = quoted(std::filesystem::read_symlink("/proc/self/exe")) + " " + std::string(ALONE);
    command += " " + quoted(name);
    for (const std::string& each : arguments) command += " " + quoted(each);
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + command);
    std::string line;
    for (int character; (character = std::fgetc(output)) != EOF;) {
        if (character != '\n') {
            line += static_cast<char>(character);
        } else if (line.starts_with(COUNTER)) {
            // The last tab ends the name, so names may hold spaces: in "counter\tbare ms\t12.5" it
            // is at 15, and 15 - 8 gives the seven characters of "bare ms".
            const size_t tab = line.rfind('\t');
            state.counters[line.substr(COUNTER.size(), tab - COUNTER.size())] =
                std::stod(line.substr(tab + 1));
            line.clear();
        } else {
            std::puts(line.c_str());
            line.clear();
        }
    }
    std::fflush(stdout);
    // Nonzero for an exception, a counted fault, an unknown name or a death by signal.
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
}

void ReportCounter(std::string_view name, double value) {
    std::printf("%.*s%.*s\t%.9g\n", int(COUNTER.size()), COUNTER.data(), int(name.size()), name.data(),
                value);
    std::fflush(stdout);
}

}  // namespace bauble

int main(int argc, char** argv) {
    if (argc >= 3 && argv[1] == bauble::ALONE) {
        const auto subject = bauble::aloneSubjects().find(argv[2]);
        if (subject == bauble::aloneSubjects().end()) return 2;
        try {
            subject->second(std::vector<std::string>(argv + 3, argv + argc));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
            return 1;
        }
        return bauble::Faults::Count() == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bauble::Frame::Quit();
    return bauble::Faults::Count() == 0 ? 0 : 1;
}
