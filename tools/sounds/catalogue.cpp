#include "sounds/catalogue.h"

#include <algorithm>
#include <cmath>

namespace bauble::sounds {
namespace {

// Decibels of full scale, over a sound's loudest stretch.
constexpr double ONE_SHOT_LOUDNESS = -19;
constexpr double LOOP_LOUDNESS = -22;
// About as long as the ear takes to judge how loud something is.
constexpr double LOUDNESS_SECONDS = 0.2;
constexpr double PEAK_CEILING = 0.8;
// The ear makes less of what lies below the first of these and more of what lies above the second.
constexpr double FAINT_BELOW_HERTZ = 120;
constexpr double KEEN_ABOVE_HERTZ = 1800;

// Time for a loop's filters to settle, and the length of its blend.
constexpr double LEAD_IN_SECONDS = 0.25;
constexpr double BLEND_SECONDS = 0.2;
// A one-shot ends where it stays below this share of its peak.
constexpr double TAIL_THRESHOLD = 0.002;
constexpr double FADE_OUT_SECONDS = 0.015;
constexpr double RUMBLE_HERTZ = 30;

std::vector<Sound>& Sounds() {
    static std::vector<Sound> sounds;
    return sounds;
}

float Peak(const Signal& signal) {
    const auto [lowest, highest] = std::ranges::minmax(signal.samples);
    return std::max(-lowest, highest);
}

double LoudestPower(const Signal& signal) {
    const Signal heard = signal.HighPass(FAINT_BELOW_HERTZ) + signal.HighPass(KEEN_ABOVE_HERTZ) * 0.5;
    const size_t window = LOUDNESS_SECONDS * RATE;
    double energy = 0, most = 0;
    for (size_t i = 0; i < heard.samples.size(); ++i) {
        energy += std::pow(heard.samples[i], 2);
        if (i >= window) energy -= std::pow(heard.samples[i - window], 2);
        most = std::max(most, energy);
    }
    return most / window;
}

Signal Levelled(const Signal& signal, double decibels) {
    const double gain = std::sqrt(std::pow(10, decibels / 10) / LoudestPower(signal));
    return signal * std::min(gain, PEAK_CEILING / Peak(signal));
}

Signal Trimmed(Signal signal) {
    const double threshold = Peak(signal) * TAIL_THRESHOLD;
    while (std::abs(signal.samples.back()) < threshold) signal.samples.pop_back();
    return signal * Path({{signal.Seconds() - FADE_OUT_SECONDS, 1}, {signal.Seconds(), 0}});
}

Signal Blended(const Signal& signal, double period) {
    Signal loop(period);
    const float* head = signal.samples.data() + std::lround(LEAD_IN_SECONDS * RATE);
    const float* tail = head + loop.samples.size();
    std::copy(head, tail, loop.samples.begin());

    // Noises add by their power and tones in step by their size: how alike the two ends are tells what
    // keeps the blend level.
    const size_t length = std::lround(BLEND_SECONDS * RATE);
    double product = 0, energy = 0;
    for (size_t i = 0; i < length; ++i) {
        product += head[i] * tail[i];
        energy += (head[i] * head[i] + tail[i] * tail[i]) / 2;
    }
    const double likeness = std::max(product / energy, 0.0);
    for (size_t i = 0; i < length; ++i) {
        const double in = static_cast<double>(i) / length, out = 1 - in;
        loop.samples[i] =
            (head[i] * in + tail[i] * out) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    return loop;
}

Signal Wrapped(const Signal& signal, double period) {
    Signal loop(period);
    for (size_t i = 0; i < signal.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += signal.samples[i];
    return loop;
}

void Add(std::string name, double decibels, std::function<Signal()> make) {
    Sounds().push_back({name, [=] {
                            SeedRandom(name);
                            return Levelled(make(), decibels);
                        }});
}

}  // namespace

void OneShot(std::string name, std::function<Signal()> make, double trim) {
    Add(std::move(name), ONE_SHOT_LOUDNESS + trim, [=] { return Trimmed(make().HighPass(RUMBLE_HERTZ)); });
}

void Family(const std::string& prefix, int first, int last, std::function<Signal(int n)> make, double trim) {
    for (int n = first; n <= last; ++n)
        OneShot(
            prefix + std::to_string(n), [=] { return make(n); }, trim);
}

void Loop(std::string name, double period, std::function<Signal(double seconds)> make, double trim) {
    Add(std::move(name), LOOP_LOUDNESS + trim, [=] {
        const double seconds = LEAD_IN_SECONDS + period + BLEND_SECONDS;
        return Blended((make(seconds) + Signal(seconds)).HighPass(RUMBLE_HERTZ), period);
    });
}

void Round(std::string name, double period, std::function<Signal()> make, double trim) {
    Add(std::move(name), LOOP_LOUDNESS + trim, [=] { return Wrapped(make(), period); });
}

const std::vector<Sound>& Catalogue() { return Sounds(); }

}  // namespace bauble::sounds
