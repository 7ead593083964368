// Polish, paint, water, air and the engraver.
#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// Each bubble starts at a random moment within its own slot, seconds / count wide, so the stream
// is uneven without gaps or clumps. With 0.5 s and 9 bubbles a slot is about 0.056 s. The last one
// may ring on past `seconds`, as Add grows the signal.
Signal Bubbles(double seconds, int count, double lowHertz, double highHertz) {
    Signal bubbles;
    for (int i = 0; i < count; ++i) {
        bubbles.Add(Bubble(Random(lowHertz, highHertz)), seconds * (i + Random(0, 1)) / count,
                    Random(0.3, 1));
    }
    return bubbles;
}

Signal Stirring(double seconds) {
    // Rounded down: 3 seconds give 39 bubbles.
    const int bubbles = static_cast<int>(seconds * 13);
    return Hiss(seconds, Swing(1, 420, 900), 1.6) * Swing(2, 0.12, 0.35) +
           Bubbles(seconds, bubbles, 260.0, 720.0);
}

// One short stretch of the needle. The step plays it over and over, so it swells and fades evenly.
Signal Engraving() {
    constexpr double SECONDS = 0.3;
    // The 110 Hz swing roughens only the first hiss. The second, at sharpness 30, is so narrow
    // that it is heard almost as a pitch.
    const Signal needle = Hiss(SECONDS, 2900, 3) * Swing(110, 0.2, 1) + Hiss(SECONDS, 880, 30) * 0.6;
    return needle * Path({{0, 0}, {0.04, 1}, {SECONDS - 0.06, 1}, {SECONDS, 0}});
}

const Recipes recipes([] {
    // The swings complete whole cycles in 2 seconds, and so does the gliding tone: it averages
    // 2090 Hz, which makes 4180 turns. Keep this when changing a rate or the length, or the end no
    // longer meets the start.
    Loop("glass_polish_loop", 2, [](double s) {
        const Signal cloth = Hiss(s, Swing(3, 1100, 1900), 1.2) * Swing(3, 0.45, 1);
        return cloth + Tone(s, 196, {1, 0.4, 0.2}) * 0.35 +
               Tone(s, Swing(3, 2060, 2120)) * Swing(1, 0.02, 0.14);
    });
    Loop(
        "spray_paint_loop", 2,
        [](double s) {
            return (Hiss(s, 5200, 0.9) + Hiss(s, 2300, 1) * 0.45).LowPass(8000) * Swing(5, 0.92, 1);
        },
        -2);
    Loop("pelk_Dryer", 2, [](double s) {
        // Half a cycle per second is the slowest swing that still closes within 2 seconds.
        return Hiss(s, 750, 0.5) + Hiss(s, 2400, 0.9) * 0.3 +
               Tone(s, Swing(0.5, 328, 332), {1, 0.3, 0.4}) * 0.25;
    });

    Loop("Marble/color_mixing_loop", 3, Stirring);
    Family("Marble/nail_polish_drops_into_the_tank_", 1, 2, [](int n) {
        return Bubble(520 + 170 * n).Add(Bubble(900 + 210 * n), 0.08, 0.25).Reverb(0.3, 0.35);
    });
    OneShot("Marble/pelk_into_the_tank", [] {
        // The band falls from 2200 Hz to about 680 by 0.4 s, so the splash darkens as it dies.
        const Signal splash = Hiss(0.6, Settle(2200, 600, 0.4), 0.9) * Strike(0.025, 0.6);
        return (splash * 0.7 + Bubble(190) * 1.3)
            .Add(Bubbles(0.5, 9, 280, 700) * Settle(1, 0.2, 0.5), 0.06, 0.7);
    });
    OneShot("Marble/pelk_out_of_the_tank", [] {
        return (Whoosh(0.4, 500, 2000) * 0.5)
            .Add(Bubbles(0.7, 7, 750, 1400) * Settle(1, 0.3, 0.7), 0.22, 0.9);
    });
    OneShot(
        "Marble/woosh", [] { return Whoosh(0.45, 450, 2100); }, -2);

    OneShot("Engrave-02", Engraving, -7);
    Family(
        "name_type_sfx_", 1, 3,
        [](int n) {
            // The click and clink rise with n, from 2550 and 710 Hz at n = 1, while the fainter
            // click 55 ms later stays at 3400.
            return (Snap(0.025, 2200 + 350 * n) + Clink(0.08, 620 + 90 * n))
                .Add(Snap(0.02, 3400), 0.055, 0.35);
        },
        -4);
    OneShot("pop_decoration",
            [] { return (Bubble(380) + Snap(0.015, 2000) * 0.4).Add(Chime(Pitch("G6")), 0.05, 0.2); });
});

}  // namespace
}  // namespace bauble::sounds
