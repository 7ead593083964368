#pragma once

namespace bauble::Frame {

// A frame that is not drawn does everything else, so the game plays the same either way.
enum class Draw { No, Yes };

// Runs one frame of the game, `realSeconds` after the last.
void Advance(float realSeconds, Draw draw = Draw::No);

// Tells every component that the game is closing, then destroys all scenes and releases all content.
void Quit();

}  // namespace bauble::Frame
