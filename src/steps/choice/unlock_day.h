#pragma once

#include <string>

#include "progression/unlocks/unlock_description.h"

namespace bauble {

// The day on which a locked branch becomes playable, as its button shows it: "DAY 6" for a step that unlocks
// after level 4 (the level after it, counted from 1).
inline std::string UnlockDayText(const UnlockDescrBase& descr) {
    return "DAY " + std::to_string(static_cast<long long>(descr.UnlockLevel) + 2);
}

}  // namespace bauble
