#pragma once

#include "platform/routines/routine.h"

namespace bauble {

// What every level does between two of its steps: shows the "BetweenStages" interstitial when one is ready,
// and waits for its end; else goes on at once.
Routine ShowBetweenStages();

}  // namespace bauble
