/*
 * Builds the shared voices from the synthesizer's rings, tones and hisses, each shaped by an
 * envelope. Play and Sparkle place many such sounds on one longer signal. Both draw from Random,
 * which the catalogue seeds with the sound's name, so an added or reordered draw changes what
 * follows it in that sound.
 */
#include "sounds/instruments.h"

#include <sstream>
#include <string>

namespace bauble::sounds {

Signal Chime(double hertz) {
    return Ring(1.1, hertz, {{1, 1, 1}, {2, 0.3, 0.6}, {3.01, 0.12, 0.35}, {5.4, 0.05, 0.12}});
}

Signal MusicBox(double hertz) {
    return Ring(2.8, hertz, {{1, 1, 1}, {1.003, 0.2, 1}, {2, 0.22, 0.5}, {4, 0.1, 0.2}, {6.27, 0.03, 0.06}},
                0.004);
}

Signal Marimba(double hertz) { return Ring(0.6, hertz, {{1, 1, 1}, {4, 0.25, 0.25}, {9.9, 0.04, 0.08}}); }

Signal SoftPiano(double hertz) {
    return Ring(3.2, hertz, {{1, 1, 1}, {2.001, 0.45, 0.7}, {3.003, 0.18, 0.45}, {4.007, 0.07, 0.3}}, 0.008);
}

// With steps of 0.25 seconds, "C5 E5 . G5" strikes at 0, 0.25 and 0.75. Words are split at spaces,
// so a bar line needs a space on both sides.
Signal Play(Instrument instrument, double stepSeconds, std::string_view notes) {
    Signal line;
    std::istringstream words{std::string(notes)};
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // No hand strikes twice alike.
        if (word != ".") line.Add(instrument(Pitch(word)), step * stepSeconds, Random(0.85, 1));
        ++step;
    }
    return line;
}

Signal Clang(double seconds, double hertz) {
    return Ring(seconds, hertz,
                {{1, 1, 1}, {1.59, 0.5, 0.8}, {2.76, 0.55, 0.6}, {4.1, 0.25, 0.4}, {5.4, 0.15, 0.25}}, 0.001);
}

Signal Clink(double seconds, double hertz) {
    return Ring(seconds, hertz, {{1, 1, 1}, {1.51, 0.3, 0.7}, {2.32, 0.3, 0.5}}, 0.001);
}

// The time for the pitch to drop from 2.2 times its final value grows with the blow: 0.1 for one
// of 0.5 seconds.
Signal Thud(double seconds, double hertz) {
    // The overtones are what a phone's speaker can give of it.
    return Tone(seconds, Settle(hertz * 2.2, hertz, seconds / 5), {1, 0.45, 0.2}) * Strike(0.002, seconds);
}

Signal Snap(double seconds, double hertz) { return Hiss(seconds, hertz, 0.7) * Strike(0.001, seconds); }

Signal Bubble(double hertz) {
    constexpr double SECONDS = 0.16;
    return Tone(SECONDS, Path({{0, hertz}, {SECONDS / 2, hertz * 1.9}})) * Strike(0.004, SECONDS);
}

Signal Whoosh(double seconds, double fromHertz, double toHertz) {
    return Hiss(seconds, Path({{0, fromHertz}, {seconds, toHertz}}), 1.4) *
           Path({{0, 0}, {seconds * 0.4, 1}, {seconds, 0}});
}

Signal Sparkle(double seconds, int count) {
    constexpr std::string_view NOTES[] = {"C7", "G7", "E7", "A7", "D7", "C8", "G6"};
    Signal sparkle;
    for (int i = 0; i < count; ++i) {
        // Each glint starts in the first 60% of its own slot: the fourth of 10 has a share between
        // 0.3 and 0.36. The spacing is uneven, yet the order holds and the share stays below 1, so
        // the strength never falls to 0.25.
        const double share = (i + Random(0, 0.6)) / count;
        const Signal glint = Ring(0.45, Pitch(NOTES[i % std::size(NOTES)]), {{1, 1, 1}, {2, 0.1, 0.4}});
        sparkle.Add(glint, seconds * share, 1 - 0.75 * share);
    }
    return sparkle;
}

}  // namespace bauble::sounds
