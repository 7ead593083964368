// The synthesis kit. Times are seconds and frequencies hertz. Sources come out about equally strong, so the
// gains in a recipe read as proportions.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace bauble::sounds {

inline constexpr int RATE = 44100;

// A value over time; a plain number is a constant one.
class Contour {
public:
    Contour(double value) : at([value](double) { return value; }) {}
    explicit Contour(std::function<double(double)> at) : at(std::move(at)) {}
    double operator()(double time) const { return at(time); }

private:
    std::function<double(double)> at;
};

Contour operator*(Contour a, Contour b);

struct Point {
    double time;
    double value;
};
// Glides smoothly from each point to the next.
Contour Path(std::vector<Point> points);
// Swings between two values, starting at the first.
Contour Swing(double hertz, double from, double to);
// Settles from one value on another, most of the way within `seconds`.
Contour Settle(double from, double to, double seconds);
// Rises to 1 over `attack`, then dies away over `decay`.
Contour Strike(double attack, double decay);

// A note such as "C4", "F#5" or "Bb2".
double Pitch(std::string_view note);

// One channel of sound. The shaping operations give a new signal, so that they chain.
class Signal {
public:
    explicit Signal(double seconds = 0);

    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / RATE; }
    // Mixes another in from a time on, growing to hold it.
    Signal& Add(const Signal& other, double at = 0, double gain = 1);

    Signal LowPass(const Contour& hertz) const;
    Signal HighPass(const Contour& hertz) const;
    // The higher the sharpness, the narrower the band and the more it rings.
    Signal BandPass(const Contour& hertz, double sharpness) const;
    // Rounds off the peaks, the more the higher the drive.
    Signal Saturate(double drive) const;
    // Adds the echoes of a room, which take `seconds` to die.
    Signal Reverb(double amount, double seconds) const;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, const Contour& gain);

// The strengths of the harmonics are given from the first up.
Signal Tone(double seconds, const Contour& hertz, const std::vector<double>& harmonics = {1});
// Rich in harmonics: a motor, a reed, a throat.
Signal Buzz(double seconds, const Contour& hertz);
Signal Noise(double seconds);
// A band of noise.
Signal Hiss(double seconds, const Contour& hertz, double sharpness);
// Ticks at random moments: grit, sparks.
Signal Crackle(double seconds, double perSecond, double hertz);

// One of the ways in which a struck thing rings, relative to its pitch and to the length of its ring.
struct Mode {
    double ratio;
    double gain;
    double length;
};
Signal Ring(double seconds, double hertz, std::initializer_list<Mode> modes, double attack = 0.002);

// The same numbers for the same sound at every build.
double Random(double from, double to);
void SeedRandom(std::string_view name);

}  // namespace bauble::sounds
