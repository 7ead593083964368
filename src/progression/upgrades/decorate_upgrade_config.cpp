/*
 * Builds the cost table on first use and looks up its rows. The table never changes afterwards, so
 * a row's pointer stays good while the program runs.
 */
#include "progression/upgrades/decorate_upgrade_config.h"

namespace bauble {

const std::map<int, DecorateUpgradeData>& DecorateUpgradeConfig::DecorateUpgrade() {
    static const std::map<int, DecorateUpgradeData> m_DecorateUpgrade = [] {
        constexpr DecorateUpgradeData ROWS[] = {{1, 80, 100, 120},  {2, 110, 130, 140}, {3, 120, 150, 170},
                                                {4, 160, 180, 200}, {5, 180, 200, 210}, {6, 210, 220, 230},
                                                {7, 230, 240, 250}, {8, 260, 260, 260}, {9, 280, 270, 270},
                                                {10, 310, 300, 280}};
        std::map<int, DecorateUpgradeData> table;
        // One number is both key and opening day: the third row serves level 3, opens on day 3 and
        // asks 120 for the wall.
        for (const DecorateUpgradeData& row : ROWS) table[row.UnlockDay] = row;
        return table;
    }();
    return m_DecorateUpgrade;
}

const DecorateUpgradeData* DecorateUpgradeConfig::GetDecorateUpgradeData(int day) {
    const auto& table = DecorateUpgrade();
    const auto row = table.find(day);
    return row == table.end() ? nullptr : &row->second;
}

}  // namespace bauble
