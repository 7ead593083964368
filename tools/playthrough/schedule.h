// Whether each day has unlocked what the shipped schedule promises for it: all that the days before it
// earned, and nothing that comes later.
#pragma once

#include <string>

#include "progression/unlocks/game_state.h"

namespace bauble::playthrough {

class Schedule {
public:
    // The shipped schedule, from the game's own asset.
    Schedule();

    // What the unlock state of the level being played, counted from 0, has too few or too many; empty when
    // it is as the schedule says.
    std::string Differences(const GameState& state, int level) const;

private:
    UnlockDescription shipped;
};

}  // namespace bauble::playthrough
