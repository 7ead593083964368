// The music: sixteen slow bars in C major for music box, piano and bass.
#include <array>

#include "sounds/catalogue.h"
#include "sounds/instruments.h"

namespace bauble::sounds {
namespace {

// 84 beats a minute: a beat lasts about 0.714 s, a bar 2.857 s.
constexpr double BEAT = 60.0 / 84;
constexpr double EIGHTH = BEAT / 2;
constexpr double BAR = 4 * BEAT;

// In eighths.
constexpr char TUNE[] =
    "E5 . G5 . C6 . . B5  | G5 . . . D5 . G5 .  | A5 . C6 . E6 . D6 C6 | B5 . G5 . E5 . . .   | "
    "A5 . . G5 F5 . A5 .  | G5 . E5 . C5 . E5 . | F5 . E5 . D5 . A5 .  | G5 . . . . . . .     | "
    "A5 . C6 . F6 . E6 .  | D6 . . B5 G5 . . .  | G5 . B5 . E6 . D6 .  | C6 . . B5 A5 . . .   | "
    "F5 . A5 . D6 . C6 .  | B5 . G5 . A5 . B5 . | C6 . . . G5 . E5 .   | D5 . . . . . . .";

struct Chord {
    const char* bass;
    std::array<const char*, 3> notes;
};
constexpr Chord C{"C3", {"G3", "C4", "E4"}};
constexpr Chord D_MINOR{"D3", {"A3", "D4", "F4"}};
constexpr Chord E_MINOR{"E2", {"G3", "B3", "E4"}};
constexpr Chord F{"F2", {"A3", "C4", "F4"}};
constexpr Chord G{"G2", {"G3", "B3", "D4"}};
constexpr Chord A_MINOR{"A2", {"A3", "C4", "E4"}};
// One to a bar.
constexpr Chord CHORDS[] = {C, G, A_MINOR, E_MINOR, F,       C, D_MINOR, G,
                            F, G, E_MINOR, A_MINOR, D_MINOR, G, C,       G};

Signal Bass(double hertz) {
    // The higher modes are weaker and die sooner, the fourth within 0.9 s of the 3. The attack is
    // six times the default, which softens the pluck.
    return Ring(3, hertz, {{1, 1, 1}, {2, 0.5, 0.8}, {3, 0.2, 0.5}, {4, 0.08, 0.3}}, 0.012);
}

Signal Pad(double hertz) {
    // Runs half a beat into the next bar and starts to fade half a beat before the bar line, so
    // neighbouring chords overlap while one fades and the next swells.
    const double seconds = BAR + BEAT / 2;
    return Tone(seconds, Swing(4.5, hertz * 0.998, hertz * 1.002), {1, 0.3, 0.1}) *
           Path({{0, 0}, {BEAT, 1}, {BAR - BEAT / 2, 0.8}, {seconds, 0}});
}

Signal Accompaniment(const Chord& chord) {
    constexpr int BROKEN_CHORD[] = {0, 1, 2, 1, 0, 2, 1};
    Signal bar;
    bar.Add(Bass(Pitch(chord.bass)), 0, 0.6).Add(Bass(Pitch(chord.bass)), 2 * BEAT, 0.4);
    for (const char* note : chord.notes) bar.Add(Pad(Pitch(note) * 2), 0, 0.035);
    // The bass has the first eighth to itself, and the seven broken notes fill eighths 1 to 7.
    int eighth = 1;
    for (int note : BROKEN_CHORD) {
        bar.Add(SoftPiano(Pitch(chord.notes[note])), eighth++ * EIGHTH, Random(0.22, 0.3));
    }
    return bar;
}

Signal Music() {
    // The tune needs eight symbols to a bar and as many bars as CHORDS, or melody and harmony
    // drift apart.
    Signal music = Play(MusicBox, EIGHTH, TUNE) * 0.6;
    for (size_t bar = 0; bar < std::size(CHORDS); ++bar) music.Add(Accompaniment(CHORDS[bar]), bar * BAR);
    // Done before the shaker is added, which therefore stays dry and close.
    music = music.Reverb(0.45, 1.8);

    const Signal shaker = Hiss(0.12, 6000, 1.5) * Strike(0.015, 0.1);
    for (size_t beat = 0; beat < 4 * std::size(CHORDS); ++beat) {
        // Falls on the off-beat eighth, louder after the second and fourth beats of a bar.
        music.Add(shaker, beat * BEAT + EIGHTH, beat % 2 == 0 ? 0.012 : 0.022);
    }
    return music;
}

// The length covers just the sixteen bars, about 45.7 s. The signal itself is longer, since the
// last notes and the reverb ring on.
const Recipes recipes([] { Round("bgm", std::size(CHORDS) * BAR, Music, -3); });

}  // namespace
}  // namespace bauble::sounds
