// The glass necklace's steps as a person plays them. Their window shows over most of them, so the window's
// player and each step's own play the same way through these.
#pragma once

#include "playthrough/player.h"

namespace bauble::playthrough::glass {

// Picks a bottle in the menu.
void ChooseBottle(Turn& turn, Ref<Node> step);
// Swings the hammer down until it lands, and lets it come back.
void BreakBottle(Turn& turn, Ref<Node> step);
// Picks a shape, presses done and holds the laser on until the piece is out.
void LaserCut(Turn& turn, Ref<Node> step);
// Sweeps the sander over the piece, row by row, until it is polished.
void PolishJewel(Turn& turn, Ref<Node> step);
// Drags the piece onto the necklace.
void PlaceJewel(Turn& turn, Ref<Node> step);

// Whichever of the steps with a window shows, else empty.
Ref<Node> ShownStepWithWindow();
// Plays whichever that is.
void PlayShownStep(Turn& turn);

}  // namespace bauble::playthrough::glass
