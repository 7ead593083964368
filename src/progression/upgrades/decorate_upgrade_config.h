#pragma once

#include <map>

namespace bauble {

// What raising each line of the shop from one level to the next costs, and the day from which it may.
struct DecorateUpgradeData {
    int UnlockDay = 0;
    int WallCoinCount = 0;
    int FloorCoinCount = 0;
    int InteriorCoinCount = 0;
};

// The cost table, keyed by a line's present level. A line at the top level has no row.
class DecorateUpgradeConfig {
public:
    static constexpr int TOP_LEVEL = 11;

    static const std::map<int, DecorateUpgradeData>& DecorateUpgrade();
    // Empty for a level without a row.
    static const DecorateUpgradeData* GetDecorateUpgradeData(int day);
};

}  // namespace bauble
