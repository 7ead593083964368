/*
 * Computes sounds sample by sample, from oscillators, noise and decaying modes to filters and
 * echoes. Contours are functions of time that the sources, filters and gains ask for a value at
 * each sample, counting from the start of the signal at hand. Shaping returns a new signal, while
 * Add mixes into the one it is called on. Random draws share one generator, so a sound repeats
 * exactly only if SeedRandom is called before it is built and the draws keep their order.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace bauble::sounds {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// A decay counts as over at e to the minus this, about -60 dB.
constexpr double DECAY_DEPTH = 7;
// The sharpest setting at which a low- or high-pass has no bump at its cutoff.
constexpr double FLAT_SHARPNESS = std::numbers::sqrt2 / 2;

// Each draw moves it on, so one extra draw changes the later ones until the next seeding.
std::mt19937 generator;

double TimeOf(size_t sample) { return static_cast<double>(sample) / RATE; }
// Rounds to the nearest sample: 0.05 s is 2205. The time must not be negative, as the result is
// unsigned.
size_t SampleAt(double time) { return std::lround(time * RATE); }

struct Bands {
    double low, band, high;
};

// A state-variable filter, which stays stable while its frequency moves.
Signal Filter(Signal signal, const Contour& hertz, double sharpness, double Bands::*output) {
    const double damping = 1 / sharpness;
    // The filter's memory, carried from sample to sample.
    double first = 0, second = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        // The tangent makes the cutoff land exactly where asked. It grows without bound towards
        // RATE / 2, so the frequency must stay below that.
        const double g = std::tan(TURN / 2 * hertz(TimeOf(i)) / RATE);
        // Solves the feedback loop for the current sample instead of using the previous output,
        // which is what keeps it stable as g moves.
        const double high = (signal.samples[i] - (damping + g) * first - second) / (1 + g * (damping + g));
        const double band = g * high + first;
        const double low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        // Multiplying by the damping gives the band a gain of 1 at its centre, whatever the
        // sharpness.
        signal.samples[i] = Bands{low, band * damping, high}.*output;
    }
    return signal;
}

// Scales a signal to the power of a plain tone.
Signal AsStrongAsATone(Signal signal) {
    double energy = 0;
    for (float sample : signal.samples) energy += sample * sample;
    // Silence has no power to scale and would divide by zero.
    if (energy == 0) return signal;
    // A full sine has a mean square of 1/2. Plain noise has 1/3, so it would be multiplied by
    // about 1.22.
    return signal * std::sqrt(signal.samples.size() / (2 * energy));
}

Signal Echoes(const Signal& dry, size_t delay, double seconds) {
    constexpr float DULLING = 0.35f;
    // Sized so that the trips round the loop add up to the full decay after `seconds`: a delay of
    // 1031 samples with 1.1 s gives about 0.86 a trip.
    const float feedback = std::exp(-DECAY_DEPTH * TimeOf(delay) / seconds);
    Signal wet(dry.Seconds());
    float dulled = 0;
    for (size_t i = delay; i < wet.samples.size(); ++i) {
        // Averages each echo with its predecessors, so the high frequencies die first, as in a
        // real room.
        dulled = std::lerp(wet.samples[i - delay], dulled, DULLING);
        wet.samples[i] = dry.samples[i - delay] + dulled * feedback;
    }
    return wet;
}

// An all-pass: smears each echo into many.
Signal Diffuse(const Signal& input, size_t delay) {
    constexpr float SPREAD = 0.6f;
    Signal output = input * -SPREAD;
    // Must run forwards, since it reads outputs finished `delay` samples earlier. Before that only
    // the inverted input sounds.
    for (size_t i = delay; i < output.samples.size(); ++i) {
        output.samples[i] += input.samples[i - delay] + SPREAD * output.samples[i - delay];
    }
    return output;
}

}  // namespace

Contour operator*(Contour a, Contour b) {
    return Contour([=](double time) { return a(time) * b(time); });
}

Contour Path(std::vector<Point> points) {
    return Contour([=](double time) {
        // Finds the first point later than `time`, so the points must be sorted and there must be
        // at least one. The gap divided by below is then never zero, and two points at one time
        // make a jump.
        const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
        if (next == points.begin()) return next->value;
        const Point& last = *(next - 1);
        if (next == points.end()) return last.value;
        const double share = (time - last.time) / (next->time - last.time);
        // An S-curve, level at both ends: a quarter of the way along, it has covered about 0.16 of
        // the step.
        return std::lerp(last.value, next->value, share * share * (3 - 2 * share));
    });
}

Contour Swing(double hertz, double from, double to) {
    // Reaches `to` after half a cycle: Swing(2, 0.12, 0.35) is at 0.35 after 0.25 s.
    return Contour([=](double time) { return std::lerp(from, to, (1 - std::cos(TURN * hertz * time)) / 2); });
}

Contour Settle(double from, double to, double seconds) {
    // After `seconds`, e to the minus 3 or 5% of the distance is left.
    return Contour([=](double time) { return std::lerp(to, from, std::exp(-3 * time / seconds)); });
}

Contour Strike(double attack, double decay) {
    return Contour([=](double time) {
        return time < attack ? time / attack : std::exp(-DECAY_DEPTH * (time - attack) / decay);
    });
}

double Pitch(std::string_view note) {
    // The gaps stand for the black keys, so a letter's position is its semitone above C: E is 4, F
    // is 5.
    constexpr std::string_view SCALE = "C D EF G A B";
    if (note.size() < 2 || note.size() > 3 || SCALE.find(note.front()) == SCALE.npos) {
        throw std::invalid_argument("not a note: " + std::string(note));
    }
    int semitone = static_cast<int>(SCALE.find(note.front())) + 12 * (note.back() - '0');
    if (note.size() == 3) semitone += note[1] == '#' ? 1 : -1;
    constexpr int CONCERT_A = 57;
    // A4 is 9 + 12 * 4 = 57 and gives 440 exactly; C4 is 48 and gives about 261.6.
    return 440 * std::exp2((semitone - CONCERT_A) / 12.0);
}

Signal::Signal(double seconds) : samples(SampleAt(seconds)) {}

Signal& Signal::Add(const Signal& other, double at, double gain) {
    const size_t start = SampleAt(at);
    // Only ever grows, and the new samples are silent.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal Signal::LowPass(const Contour& hertz) const {
    return Filter(*this, hertz, FLAT_SHARPNESS, &Bands::low);
}

Signal Signal::HighPass(const Contour& hertz) const {
    return Filter(*this, hertz, FLAT_SHARPNESS, &Bands::high);
}

Signal Signal::BandPass(const Contour& hertz, double sharpness) const {
    return Filter(*this, hertz, sharpness, &Bands::band);
}

Signal Signal::Saturate(double drive) const {
    Signal result = *this;
    // Keeps the result between -1 and 1: at drive 2, a sample of 0.5 becomes 0.76.
    for (float& sample : result.samples) sample = std::tanh(sample * drive);
    return result;
}

Signal Signal::Reverb(double amount, double seconds) const {
    // Primes, so that no two trains of echoes line up.
    constexpr size_t ECHO_DELAYS[] = {1031, 1213, 1399, 1559, 1747, 1951};
    constexpr size_t DIFFUSION_DELAYS[] = {149, 353, 587};
    // Adding silence pads the end, as the echoes are cut off at the length of their input.
    const Signal dry = *this + Signal(Seconds() + seconds);
    Signal wet;
    // The echo trains run side by side on the same input, then the diffusers one after another on
    // their sum. The division below averages the six trains.
    for (size_t delay : ECHO_DELAYS) wet.Add(Echoes(dry, delay, seconds));
    for (size_t delay : DIFFUSION_DELAYS) wet = Diffuse(wet, delay);
    return dry + wet * (amount / std::size(ECHO_DELAYS));
}

Signal operator+(Signal a, const Signal& b) { return std::move(a.Add(b)); }

Signal operator*(Signal signal, const Contour& gain) {
    for (size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] *= gain(TimeOf(i));
    return signal;
}

Signal Tone(double seconds, const Contour& hertz, const std::vector<double>& harmonics) {
    Signal signal(seconds);
    double phase = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        // The phase is summed step by step, not computed from the time, so a gliding pitch never
        // jumps.
        const double pitch = hertz(TimeOf(i));
        // Each harmonic's sine follows from the two below it.
        const double twiceCosine = 2 * std::cos(phase);
        double below = 0, sine = std::sin(phase), total = 0;
        // Stops below half the sample rate, above which harmonics would fold back as false tones.
        // At 600 Hz, 36 of Buzz's 48 are heard.
        for (size_t n = 1; n <= harmonics.size() && n * pitch < RATE / 2.0; ++n) {
            total += harmonics[n - 1] * sine;
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        signal.samples[i] = total;
        phase += TURN * pitch / RATE;
    }
    return signal;
}

Signal Buzz(double seconds, const Contour& hertz) {
    constexpr int HARMONICS = 48;
    std::vector<double> harmonics;
    // With strengths of 0.8 / n the harmonics together have about the power of one plain tone.
    for (int n = 1; n <= HARMONICS; ++n) harmonics.push_back(0.8 / n);
    return Tone(seconds, hertz, harmonics);
}

Signal Noise(double seconds) {
    Signal signal(seconds);
    for (float& sample : signal.samples) sample = Random(-1, 1);
    return signal;
}

Signal Hiss(double seconds, const Contour& hertz, double sharpness) {
    // Filtering twice steepens the sides of the band. The scaling comes last because the filters
    // take away power.
    return AsStrongAsATone(Noise(seconds).BandPass(hertz, sharpness).BandPass(hertz, sharpness));
}

Signal Crackle(double seconds, double perSecond, double hertz) {
    Signal ticks(seconds);
    // A chance of perSecond / RATE at each sample, so the number of ticks is right only on
    // average.
    for (float& sample : ticks.samples) sample = Random(0, RATE) < perSecond ? Random(-1, 1) : 0;
    return AsStrongAsATone(ticks.BandPass(hertz, 4));
}

Signal Ring(double seconds, double hertz, std::initializer_list<Mode> modes, double attack) {
    Signal signal(seconds);
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio >= RATE / 2.0) continue;
        const size_t length = std::min(SampleAt(seconds * mode.length), signal.samples.size());
        // One multiplication turns the wave by a sample's angle and shrinks it, reaching e to the
        // minus 7 after `length` samples.
        const auto step = std::polar(std::exp(-DECAY_DEPTH / length), TURN * hertz * mode.ratio / RATE);
        // Starts on the real axis, so the imaginary part begins at zero and the ring without a
        // click.
        std::complex<double> wave = mode.gain;
        for (size_t i = 0; i < length; ++i, wave *= step) {
            signal.samples[i] += wave.imag() * std::min(TimeOf(i) / attack, 1.0);
        }
    }
    return signal;
}

double Random(double from, double to) {
    return std::lerp(from, to, static_cast<double>(generator()) / std::mt19937::max());
}

void SeedRandom(std::string_view name) {
    // Seeds from the characters alone, so a sound does not depend on what was built before it.
    std::seed_seq seed(name.begin(), name.end());
    generator.seed(seed);
}

}  // namespace bauble::sounds
