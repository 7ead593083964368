// Saws, lasers and grinders. Their bands stop short of the shrillest range, since they sound for long.
#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// A blade pushed and pulled, its teeth rattling over the metal.
Signal Sawing(double seconds, double strokesPerSecond, double hertz, double teethPerSecond) {
    // The pitch swings at half the stroke rate, so one stroke sits higher and the next lower, as
    // push and pull. A hertz of 1700 ranges from 1360 to 2040.
    const Contour pitch = Swing(strokesPerSecond / 2, hertz * 0.8, hertz * 1.2);
    const Signal rasp = Hiss(seconds, pitch, 1.8) + Hiss(seconds, pitch * 0.35, 2) * 0.6 +
                        Hiss(seconds, hertz * 1.7, 25) * 0.25;
    // The two swings multiply: the fast one is the rattle of the teeth, the slow one almost
    // silences the saw between strokes.
    return rasp * Swing(teethPerSecond, 0.35, 1) * Swing(strokesPerSecond, 0.12, 1);
}

Signal Engine(double seconds, double hertz, double brightness) {
    const Signal firing = Buzz(seconds, Swing(3, hertz * 0.96, hertz * 1.04)).Saturate(2.5).HighPass(140);
    // The hiss pulses at the firing rate, so noise and buzz are heard as one motor.
    return (firing + Hiss(seconds, brightness * 0.6, 1) * Swing(hertz, 0, 0.4)).LowPass(brightness);
}

// Two tones a little apart, which beat like a charged coil.
Signal Beam(double seconds, double hertz, double beats) {
    // Tones at 165 and 167 hertz swell twice a second, so `beats` is the rate of the throb.
    return Tone(seconds, hertz, {1, 0.6, 0.35, 0.2, 0.1}) + Tone(seconds, hertz + beats, {0.4, 0.3, 0.2});
}

Signal Sparks(double seconds) { return Crackle(seconds, 160, 3800).Saturate(0.6); }

// A loop's maker is asked for more than its period, 2.45 seconds for a period of 2, so it must use
// the length it is given. Swing rates times the period must come to whole numbers, or the loop's
// ends would not meet: 62 teeth a second make 124 in 2 seconds, and 1.5 swings make 3.
const Recipes recipes([] {
    Loop("hand_saw_cut_loop", 2, [](double s) { return Sawing(s, 4, 1700, 62); });
    Loop("hand_saw_short_cut", 2, [](double s) { return Sawing(s, 7, 2300, 88); });
    Loop("hand_cut", 2,
         [](double s) { return Sawing(s, 3, 1100, 36) + Crackle(s, 90, 1800) * Swing(3, 0, 0.2); });
    Loop(
        "hand_saw_lift", 1,
        [](double s) {
            return (Hiss(s, Swing(2, 900, 1500), 2.5) + Hiss(s, 2600, 30) * 0.3) * Swing(2, 0.5, 1);
        },
        -4);
    // The piece comes free, drops and bounces.
    OneShot("hand_saw_after_cut", [] {
        // The gaps between the clangs shrink, 0.17, 0.12 and 0.07 seconds, while their strength
        // falls, as a bouncing piece loses height.
        return (Snap(0.05, 2500) + Clang(0.4, 1250))
            .Add(Clang(0.3, 1480), 0.17, 0.6)
            .Add(Clang(0.25, 1430), 0.29, 0.35)
            .Add(Clang(0.3, 1500), 0.36, 0.2);
    });

    Loop(
        "chainsaw_loop", 2, [](double s) { return Engine(s, 44, 1100) * Swing(11, 0.5, 1); }, -3);
    // Runs the engine at 128 hertz, against 44 for the idle loop, and brighter.
    Loop("chainsaw_cut_loop", 2, [](double s) {
        return Engine(s, 128, 2400) + Hiss(s, 2100, 2) * Swing(32, 0.1, 0.3) + Sparks(s) * 0.15;
    });
    OneShot(
        "chainsaw_end",
        [] {
            // Starts from the cutting loop's own 128 hertz and 2400 hertz brightness, so that it
            // can follow that loop without a jump in pitch. Changing one calls for changing the
            // other.
            return Buzz(1.2, Settle(128, 26, 0.8)).Saturate(2.5).LowPass(Settle(2400, 500, 1)) *
                   Path({{0, 0}, {0.02, 1}, {1.2, 0}});
        },
        -2);
    Loop("electronic_knife_loop", 2, [](double s) {
        return (Buzz(s, Swing(2, 236, 244)).LowPass(2600) + Hiss(s, 2800, 3) * 0.25) * Swing(30, 0.45, 1);
    });

    Loop(
        "laser_standby_loop", 2,
        [](double s) { return Beam(s, 165, 2) + Tone(s, Swing(1, 980, 1000)) * 0.08; }, -4);
    // Beats at 9 a second against the standby's 2, so the beam sounds busier once it cuts.
    Loop("laser_cut_loop", 2, [](double s) {
        return Beam(s, 220, 9) + Tone(s, Swing(14, 1240, 1400)) * 0.25 + Hiss(s, 3400, 2) * 0.25 +
               Sparks(s) * 0.35;
    });
    Loop("laser_loop", 2, [](double s) {
        return Beam(s, 392, 6) + Tone(s, Swing(7, 1540, 1596)) * 0.2 + Hiss(s, 4600, 3) * Swing(20, 0.1, 0.3);
    });

    Loop("auto_grind", 2, [](double s) {
        const Signal grit = Hiss(s, Swing(1, 1900, 2400), 1.3) + Hiss(s, 3100, 20) * 0.3 + Sparks(s) * 0.4;
        // The grit never dips below 0.55 of its strength, so the grinding pulses over the steady
        // buzz without breaking up.
        return Buzz(s, 150).LowPass(900) * 0.9 + grit * Swing(25, 0.55, 0.9);
    });
    Loop("hand_grinder_loop", 2, [](double s) {
        const Signal whine = Tone(s, Swing(1.5, 610, 650), {1, 0.5, 0.3, 0.15});
        return whine * 0.55 + Hiss(s, 2700, 1.6) * Swing(42, 0.4, 0.8) + Sparks(s) * 0.25;
    });
});

}  // namespace
}  // namespace bauble::sounds
