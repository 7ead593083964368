// The customers' wordless cries: a throat's buzz through the two main resonances of a mouth.
#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// The centres, in hertz, of the two bands that make the vowel.
struct Vowel {
    double low;
    double high;
};
constexpr Vowel AH{900, 1350};
constexpr Vowel AW{680, 1000};
constexpr Vowel EH{640, 2150};
constexpr Vowel EE{380, 2750};
constexpr Vowel OH{520, 900};
constexpr Vowel OO{380, 780};

// The pitches and the vowels are each spread evenly over the syllable.
Signal Syllable(double seconds, const std::vector<double>& pitches, const std::vector<Vowel>& vowels) {
    std::vector<Point> pitch, low, high;
    // Needs at least two pitches, as it divides by one less than their count. The first falls at 0
    // and the last at the very end.
    for (size_t i = 0; i < pitches.size(); ++i)
        pitch.push_back({seconds * i / (pitches.size() - 1), pitches[i]});
    for (size_t i = 0; i < vowels.size(); ++i) {
        // Divides by the full count, so one vowel is enough and the last is held: four over 0.75 s
        // start at 0, 0.19, 0.38 and 0.56 s.
        const double time = seconds * i / vowels.size();
        low.push_back({time, vowels[i].low});
        high.push_back({time, vowels[i].high});
    }
    const Signal throat = Buzz(seconds, Path(pitch) * Swing(6, 0.988, 1.012)) + Noise(seconds) * 0.08;
    // The band at 3100 Hz stays put whatever the vowel, and the low-pass keeps some of the voice's
    // fundamental, which the bands would thin out.
    const Signal mouth = throat.BandPass(Path(low), 4) + throat.BandPass(Path(high), 6) * 0.9 +
                         throat.BandPass(3100, 8) * 0.3 + throat.LowPass(450) * 0.15;
    // The points must be in time order, so a syllable has to last longer than about 0.062 s.
    return mouth.LowPass(4200) * Path({{0, 0}, {0.04, 1}, {seconds * 0.65, 0.85}, {seconds, 0}});
}

Signal Delight(int n) {
    switch (n) {
        case 1: return Syllable(0.75, {290, 480, 430, 300}, {OO, AH, AH, OO});
        case 2: return Syllable(0.65, {340, 500, 520, 440}, {EE, EH, EH, EE});
        // The second syllable enters at 0.27 s, 0.05 s after the first ends. The three below are
        // parted by 0.03 s.
        case 3: return Syllable(0.22, {340, 440}, {OO}).Add(Syllable(0.5, {560, 600, 440}, {OH, OO}), 0.27);
        default:
            return Syllable(0.14, {500, 470}, {EH})
                .Add(Syllable(0.14, {480, 440}, {AH}), 0.17)
                .Add(Syllable(0.3, {460, 500, 400}, {AH}), 0.34);
    }
}

const Recipes recipes([] {
    Family("woman_reaction_", 1, 4, [](int n) { return Delight(n).Reverb(0.2, 0.4); });
    OneShot(
        "woman_reaction_unhappy",
        [] {
            return Syllable(0.9, {300, 310, 240, 200}, {AH, AW, OH}).Reverb(0.2, 0.4);
        },
        -1);
});

}  // namespace
}  // namespace bauble::sounds
