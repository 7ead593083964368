// Taps, coins and fanfares, all in the key of the music.
#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// The second clink is a fourth higher: from G6, 1568 Hz, it lands on about 2091, next to C7.
Signal Coin(double hertz) { return (Clink(0.12, hertz) * 0.7).Add(Clink(0.35, hertz * 4 / 3), 0.05); }

Signal Horn(double hertz) {
    constexpr double SECONDS = 0.9;
    // A vibrato of 0.3% either way. The filter closes from six times the pitch to about 2.2 times
    // after half a second, so the note starts brassy and mellows.
    return Buzz(SECONDS, Swing(5.5, hertz * 0.997, hertz * 1.003))
               .LowPass(Settle(hertz * 6, hertz * 2, 0.5)) *
           Strike(0.02, SECONDS);
}

// Applied to a finished mix, so that its parts share one room. The result is 1.1 s longer than the
// input.
Signal InAHall(const Signal& signal) { return signal.Reverb(0.4, 1.1); }

Signal LevelSuccess() {
    constexpr double STEP = 0.11;
    // The dot takes a step too, so the last G5 falls at 6 * STEP, 0.66 s, where the chord, piano
    // and sparkle come in. Change that 6 along with the tune.
    Signal fanfare = Play(Horn, STEP, "G4 C5 E5 G5 . E5 G5") * 0.8;
    fanfare.Add(Play(Chime, 0.015, "C5 E5 G5 C6"), 6 * STEP, 0.45).Add(SoftPiano(Pitch("C4")), 6 * STEP, 0.4);
    return InAHall(fanfare.Add(Sparkle(0.8, 8), 6 * STEP, 0.15));
}

Signal Glow() {
    Signal swell;
    for (const char* note : {"C5", "G5", "D6", "E6"}) {
        // Each note gets its own tremolo rate, so the four start together and then drift apart
        // instead of pulsing as one.
        swell.Add(Tone(2, Pitch(note), {1, 0.15}) * Swing(Random(5, 8), 0.6, 1));
    }
    return InAHall((swell * Path({{0, 0}, {0.5, 0.3}, {2, 0}})).Add(Sparkle(1.5, 16), 0.1, 0.4));
}

Signal LegendarySkin() {
    Signal reveal = Whoosh(0.6, 400, 3000) * 0.4 + Play(Chime, 0.06, "C5 D5 E5 G5 A5 C6 D6 E6") * 0.5;
    // The eight chimes start 0.06 s apart, the last at 0.42 s, so the horns and thud at 0.5 s land
    // just after the run. A step of 0.01 makes the horns a chord.
    reveal.Add(Play(Horn, 0.01, "C4 G4 E5 C6"), 0.5, 0.8).Add(Thud(0.5, Pitch("C3")), 0.5, 0.6);
    return InAHall(reveal.Add(Sparkle(1.1, 12), 0.55, 0.3));
}

const Recipes recipes([] {
    OneShot(
        "button_tap",
        [] {
            return Tone(0.1, Settle(900, Pitch("E5"), 0.02), {1, 0.2}) * Strike(0.002, 0.1) +
                   Snap(0.012, 2400) * 0.2;
        },
        -5);
    OneShot(
        "choose_item", [] { return Play(Marimba, 0.06, "G5 C6"); }, -2);
    OneShot(
        "choose_paint_type", [] { return Bubble(440).Add(Play(Marimba, 0.07, "E5 A5 C6"), 0.03, 0.8); }, -1);
    OneShot("next_level_button",
            [] { return Play(Marimba, 0.06, "C5 G5 C6") + Whoosh(0.35, 900, 3200) * 0.2; });

    OneShot("small_success", [] { return InAHall(Play(Chime, 0.08, "G5 C6 E6")); });
    OneShot("level_success", LevelSuccess, 1);
    OneShot("fail", [] {
        // Holds C#4 for the first 0.1 s and then sags to A#3. The horns play at 0, 0.2 and 0.4 s,
        // so the sigh at 0.6 s carries on their fall from E4 by semitones.
        const Signal sigh = Tone(0.7, Path({{0.1, Pitch("C#4")}, {0.7, Pitch("A#3")}}), {1, 0.6, 0.35, 0.15});
        return Play(Horn, 0.2, "E4 D#4 D4")
            .Add(sigh * Swing(7, 1, 0.6) * Path({{0, 0}, {0.03, 0.5}, {0.7, 0}}), 0.6);
    });
    OneShot("glow", Glow, -1);
    Family("star_", 1, 3, [](int n) {
        // Indexed by n - 1, so a longer family needs more notes here. The sparkle grows with n
        // too, from 2 at n = 1 to 6 at n = 3.
        constexpr const char* NOTES[] = {"C6", "E6", "G6"};
        const double hertz = Pitch(NOTES[n - 1]);
        return InAHall((Chime(hertz) + Marimba(hertz / 2) * 0.7).Add(Sparkle(0.12 * n, 2 * n), 0.04, 0.2));
    });
    OneShot(
        "score_heart", [] { return Play(Bubble, 0.085, "C5 E5 G5 A5 C6").Reverb(0.3, 0.5); }, -2);
    OneShot(
        "score_rank",
        [] { return InAHall((Play(Marimba, 0.05, "C5 D5 E5 G5 A5") * 0.6).Add(Chime(Pitch("C6")), 0.27)); },
        -1);

    OneShot("new_item_unlocked", [] {
        // The leading rest leaves the snap alone for 0.09 s. The closing E6 comes eight steps in,
        // at 0.72 s, just behind the start of the sparkle.
        return InAHall((Snap(0.04, 1500) + Play(Chime, 0.09, ". F5 A5 C6 G5 B5 D6 . E6"))
                           .Add(Sparkle(0.7, 8), 0.7, 0.3));
    });
    OneShot("pelk_upgrade_decoration", [] {
        return InAHall((Play(Marimba, 0.12, "G4 G4") + Whoosh(0.5, 700, 3000) * 0.2)
                           .Add(Play(Chime, 0.06, "E5 G5 C6 G6"), 0.28, 0.7));
    });
    OneShot("pelk_legendary_skin", LegendarySkin, 1);

    // Coins arrive by the handful.
    OneShot(
        "pelk_coin", [] { return Coin(Pitch("G6")); }, -5);
    // Being constexpr, these can be read in the lambda without a capture. The last tick starts at
    // 0.77 s, one step short of the 0.84 s length, and an even count ends on E7, so a repeat would
    // carry on with C7 in time.
    constexpr int COUNTER_TICKS = 12;
    constexpr double COUNTER_STEP = 0.07;
    Round(
        "pelk_Coin_Counter_new", COUNTER_TICKS * COUNTER_STEP,
        [] {
            Signal ticks;
            for (int i = 0; i < COUNTER_TICKS; ++i) {
                ticks.Add(Clink(0.16, Pitch(i % 2 == 0 ? "C7" : "E7")), i * COUNTER_STEP, Random(0.6, 1));
            }
            return ticks;
        },
        -2);
});

}  // namespace
}  // namespace bauble::sounds
