// Every screen and step of twelve days from a fresh install, with the meta game, as the playthrough plays
// them, each frame timed: the drawn ones against the bare frame drawn in the same process, the undrawn ones
// on their own. It prints a line for each part of the run, a part being the time that one screen shows.
// An undrawn frame is timed with the GPU's work aside: the software driver runs kernels, the waits before a
// read-back and those for its raster threads before a paint pass reads what the pass before it drew, on the
// processor, where a phone's GPU would run them beside the frame. The column "with gpu" gives the 99th
// percentile of the same frames with that work counted.
#include <algorithm>
#include <cmath>
#include <map>

#include "bench.h"
#include "platform/backend/gpu.h"
#include "playthrough/playthrough.h"
#include "steps/marble/marble_step.h"
#include "steps/photo/take_photo_step.h"
#include "support/temporary_folder.h"

namespace bauble {
namespace {

constexpr int DAYS = 12;
constexpr int BARE_FRAMES = 60;
// The first frames of a part are its opening, and are all drawn, as are those between screens, where
// scenes load. Of the rest every third is drawn.
constexpr int OPENING_FRAMES = 3;
constexpr int DRAWN_EVERY = 3;
constexpr std::string_view BETWEEN = "between";
constexpr std::string_view STIRRING = "marble stir";

struct Part {
    std::vector<double> drawn, undrawn, undrawnWithGpu;
    int mostDrawCalls = 0;
    double longest = 0;
    double longestOpening = 0;
};

// Of values in seconds, in milliseconds; 0 of none.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return 1000 * values[std::min(index, values.size() - 1)];
}
double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }

// The marble step pours and then stirs, which cost differently; the photo is taken between screens.
std::string Label(const std::string& part) {
    if (part == "marble step") {
        const Ref<Node> shown = playthrough::FirstShown<MarbleStep>();
        const Ref<MarblePaintingWindow> window = shown ? shown->Get<MarbleStep>()->Window() : nullptr;
        return window && !window->GetMenu()->node->IsShown() ? std::string(STIRRING) : "marble pour";
    }
    if (part == BETWEEN && playthrough::FirstShown<TakePhotoStep>()) return "photo step";
    return part;
}

double MeasureBareFrame() {
    BuildBareFrame();
    constexpr int WARM_UP = 5;
    for (int i = 0; i < WARM_UP; ++i) TimedFrame(Frame::Draw::Yes);
    std::vector<double> frames;
    frames.reserve(BARE_FRAMES);
    for (int i = 0; i < BARE_FRAMES; ++i) frames.push_back(TimedFrame(Frame::Draw::Yes));
    for (Ref<Node> node : Scenes::AllNodes(Search::All)) node->Destroy();
    Frame::Advance(0);
    return Median(frames);
}

// Each part of the days played, in the order in which they first showed.
std::vector<std::pair<std::string, Part>> PlayedParts(int days) {
    const TemporaryFolder data;
    playthrough::Options options;
    options.data = data.path / "saves";
    options.days = days;
    options.meta = true;
    playthrough::Playthrough run(options);
    std::map<std::string, Part> parts;
    std::vector<std::string> order;
    std::string current;
    int inPart = 0;
    run.runFrame = [&](const std::string& name, float) {
        const std::string label = Label(name);
        if (label != current) {
            current = label;
            inPart = 0;
            if (!parts.contains(label)) order.push_back(label);
        }
        Part& part = parts[label];
        const bool opening = inPart < OPENING_FRAMES || name == BETWEEN;
        const bool drawn = opening || inPart % DRAWN_EVERY == 0;
        const int64_t drawsBefore = Gpu::DrawCount();
        const double gpuBefore = Gpu::WorkSeconds();
        const double seconds = TimedFrame(drawn ? Frame::Draw::Yes : Frame::Draw::No);
        if (drawn) {
            part.drawn.push_back(seconds);
        } else {
            part.undrawn.push_back(seconds - (Gpu::WorkSeconds() - gpuBefore));
            part.undrawnWithGpu.push_back(seconds);
        }
        if (drawn) part.mostDrawCalls = std::max(part.mostDrawCalls, int(Gpu::DrawCount() - drawsBefore));
        part.longest = std::max(part.longest, seconds);
        if (opening) part.longestOpening = std::max(part.longestOpening, seconds);
        ++inPart;
    };
    if (run.Play() != 0) throw std::runtime_error(run.Failure());
    std::vector<std::pair<std::string, Part>> played;
    played.reserve(order.size());
    for (const std::string& name : order) played.emplace_back(name, std::move(parts[name]));
    return played;
}

// Plays DAYS days, or as many as the one argument says: `build/bench --alone played-frames 1`.
void PlayFrames(const std::vector<std::string>& arguments) {
    const int days = arguments.empty() ? DAYS : std::stoi(arguments[0]);
    // In milliseconds, as the medians are. A busy machine slows every frame, so the yardstick is the mean
    // of one before the days and one after them.
    const double bareBefore = MeasureBareFrame();
    const std::vector<std::pair<std::string, Part>> parts = PlayedParts(days);
    const double bareAfter = MeasureBareFrame();
    const double bare = (bareBefore + bareAfter) / 2;

    fmt::print("Bare frame {:.1f} ms before and {:.1f} ms after; {} days played, times in ms\n", bareBefore,
               bareAfter, days);
    fmt::print("{:<24}{:>7}{:>8}{:>7}{:>9}{:>9}{:>9}{:>7}{:>9}{:>9}\n", "part", "drawn", "median", "ratio",
               "undrawn", "p99", "with gpu", "calls", "longest", "opening");
    std::vector<double> undrawn, undrawnWithGpu;
    double worst = 0, stirring = 0, longestOpening = 0;
    int mostDrawCalls = 0;
    std::string worstPart, longestPart;
    for (const auto& [name, part] : parts) {
        const double ratio = Median(part.drawn) / bare;
        fmt::print("{:<24}{:>7}{:>8.1f}{:>7.2f}{:>9.2f}{:>9.2f}{:>9.2f}{:>7}{:>9.1f}{:>9.1f}\n", name,
                   part.drawn.size(), Median(part.drawn), ratio, Median(part.undrawn),
                   Percentile(part.undrawn, 0.99), Percentile(part.undrawnWithGpu, 0.99), part.mostDrawCalls,
                   part.longest * 1000, part.longestOpening * 1000);
        undrawn.insert(undrawn.end(), part.undrawn.begin(), part.undrawn.end());
        undrawnWithGpu.insert(undrawnWithGpu.end(), part.undrawnWithGpu.begin(), part.undrawnWithGpu.end());
        if (name == STIRRING) {
            stirring = ratio;
        } else if (ratio > worst) {
            worst = ratio;
            worstPart = name;
        }
        mostDrawCalls = std::max(mostDrawCalls, part.mostDrawCalls);
        if (part.longestOpening > longestOpening) {
            longestOpening = part.longestOpening;
            longestPart = name;
        }
    }
    fmt::print("Worst drawn ratio {:.2f} ({}); the longest opening frame {:.0f} ms ({})\n", worst, worstPart,
               longestOpening * 1000, longestPart);
    ReportCounter("bare ms", bare);
    ReportCounter("worst ratio", worst);
    ReportCounter("stir ratio", stirring);
    ReportCounter("undrawn median ms", Median(undrawn));
    ReportCounter("undrawn p99 ms", Percentile(undrawn, 0.99));
    ReportCounter("undrawn p99 with gpu ms", Percentile(undrawnWithGpu, 0.99));
    ReportCounter("most draw calls", mostDrawCalls);
    ReportCounter("longest opening ms", longestOpening * 1000);
}
const AloneRegistration subject("played-frames", PlayFrames);

void PlayedFrames(benchmark::State& state) {
    for (auto _ : state) RunAlone(state, "played-frames");
}
BENCHMARK(PlayedFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace bauble
