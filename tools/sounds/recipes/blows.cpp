// Hammers of every kind, and what breaks under them.
#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// Takes no number: its variants differ because each name seeds Random differently.
Signal Shatter() {
    constexpr int SHARDS = 22;
    Signal glass = Snap(0.22, Random(3000, 4200)) + Clink(0.3, Random(1300, 1900)) * 0.7;
    for (int i = 0; i < SHARDS; ++i) {
        const double share = Random(0, 1);
        // Squaring the share crowds the shards towards the blow, and later ones are fainter: a
        // share of 0.5 lands at 0.125 seconds with strength 0.275, and none starts after half a
        // second.
        glass.Add(Clink(Random(0.08, 0.3), Random(2000, 5200)), 0.5 * share * share, 0.45 - 0.35 * share);
    }
    return glass.Reverb(0.2, 0.4);
}

// A higher n gives a higher thud and clang and a faster roll: from 1 to 3 the thud goes from 78 to
// 94 hertz and the clang from 335 to 425.
Signal Thunderclap(int n) {
    const Signal roll = Hiss(1.2, Settle(900, 160, 0.7), 0.8) * Swing(7 + 2 * n, 1, 0.5) * Strike(0.02, 1.7);
    const Signal lightning = Buzz(0.35, Settle(1500, 180, 0.2)).LowPass(3500) * Strike(0.002, 0.35);
    return (Thud(0.5, 70 + 8 * n) + Clang(1, 290 + 45 * n) * 0.6 + lightning * 0.5 +
            roll * Path({{0.8, 0.7}, {1.2, 0}}))
        .Saturate(1);
}

// A rubber toy: a reed that rises as it is squeezed, and on some squeezes gasps as it fills again.
Signal Squawk(int n) {
    const auto squeeze = [](double seconds, double hertz) {
        const Contour pitch = Path({{0, hertz * 0.7}, {seconds * 0.3, hertz}, {seconds, hertz * 0.8}});
        const Signal reed = Buzz(seconds, pitch * Swing(31, 0.98, 1.02));
        return (reed.BandPass(1400, 2.5) + reed.BandPass(2700, 4) * 0.7) *
               Path({{0, 0}, {0.02, 1}, {seconds * 0.7, 0.8}, {seconds, 0}});
    };
    // Drawn once and kept, because the gasp below is placed by the length of the squeeze.
    const double seconds = Random(0.2, 0.42);
    const double hertz = 520 + 45 * n;
    Signal toy = squeeze(seconds, hertz) + Thud(0.08, 180) * 0.25;
    // Even numbers gasp, 0.03 seconds after the squeeze ends and 1.3 times as high.
    if (n % 2 == 0) toy.Add(squeeze(0.16, hertz * 1.3), seconds + 0.03, 0.6);
    return toy;
}

// Only registers the makers; no sound is computed until the catalogue's entries are called. The
// name is also the seed, so renaming a sound changes its random draws.
const Recipes recipes([] {
    Family("metal_hit_", 0, 5, [](int n) {
        return (Clang(0.7, 740 + 55 * n) + Snap(0.03, 3000) * 0.7 + Thud(0.1, 170) * 0.6).Reverb(0.15, 0.4);
    });

    // A hammer and its glass always sound together.
    constexpr double PAIRED = -2;
    Family(
        "glass_brake_", 1, 6, [](int) { return Shatter(); }, PAIRED);
    Family(
        "hammer_", 1, 3,
        [](int n) {
            return (Thud(0.22, 130 + 18 * n) + Clang(0.22, 480 + 70 * n) * 0.7 + Snap(0.04, 1800) * 0.7)
                .Saturate(1.2);
        },
        PAIRED);
    Family("thor_hammer_", 1, 3, Thunderclap, PAIRED);
    Family(
        "punch_", 1, 4,
        [](int n) {
            // From 1 to 4 the snap climbs from 770 to 1280 hertz, which tells the punches apart
            // more than the thud's 97 to 133.
            return (Thud(0.28, 85 + 12 * n) + Snap(0.13, 600 + 170 * n) * 0.9).Saturate(2).LowPass(3200);
        },
        PAIRED);
    Family("yellow_chicken_", 1, 7, Squawk, PAIRED);
});

}  // namespace
}  // namespace bauble::sounds
