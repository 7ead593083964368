// The voices and noises that several recipes share.
#pragma once

#include "sounds/synth.h"

namespace bauble::sounds {

using Instrument = Signal (*)(double hertz);

Signal Chime(double hertz);
Signal MusicBox(double hertz);
Signal Marimba(double hertz);
Signal SoftPiano(double hertz);

// Plays a line of notes, one to a step, with "." for a step without a new note: "C5 E5 . G5". Bar lines, "|",
// take no time.
Signal Play(Instrument instrument, double stepSeconds, std::string_view notes);

// Struck steel.
Signal Clang(double seconds, double hertz);
// Struck glass, or a coin.
Signal Clink(double seconds, double hertz);
// The low body of a blow.
Signal Thud(double seconds, double hertz);
// The first instant of a blow.
Signal Snap(double seconds, double hertz);
// A drop falling into liquid.
Signal Bubble(double hertz);
// Air rushing past, from one pitch to another.
Signal Whoosh(double seconds, double fromHertz, double toHertz);
// High chimes scattered over a stretch of time, in tune with the music.
Signal Sparkle(double seconds, int count);

}  // namespace bauble::sounds
