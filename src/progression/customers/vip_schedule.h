// Who comes to the counter when.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace bauble {

inline constexpr int VIP_INTERVAL = 5;

// From a level index to the next VIP level (7, 12, 17 ...): 0 on one, and -1 while the first is too far off
// to be in line.
constexpr int DaysUntilVip(int64_t level) {
    const int64_t sinceCycleStart = level - 2;
    if (sinceCycleStart <= 1) return -1;
    return static_cast<int>((VIP_INTERVAL - sinceCycleStart % VIP_INTERVAL) % VIP_INTERVAL);
}

// Throws when there is none to draw.
inline std::string DrawName(const std::vector<std::string>& names) {
    return names.at(Random::Range(0, static_cast<int>(names.size())));
}

}  // namespace bauble
