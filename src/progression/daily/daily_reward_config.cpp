/*
 * Builds the reward table on first use and keeps it for the whole process, so references and
 * pointers into it stay valid.
 */
#include "progression/daily/daily_reward_config.h"

#include <algorithm>
#include <array>

namespace bauble {

const std::vector<DailyRewadData>& DailyRewardConfig::Table() {
    static const std::vector<DailyRewadData> m_DailyReward = [] {
        constexpr std::array<int, DAY_COUNT> COINS{300, 400,  500, 700, 800,  700,  600, 600, 700,
                                                   700, 800,  800, 500, 500,  800,  800, 500, 600,
                                                   800, 1000, 800, 800, 1000, 1000, 1200};
        std::vector<DailyRewadData> table;
        table.reserve(DAY_COUNT);
        // Days count from 1 without gaps, so day 1 is row 0 with 300 coins and day 25 is row 24
        // with 1200.
        for (int i = 0; i < DAY_COUNT; ++i) table.push_back({i + 1, COINS[i]});
        return table;
    }();
    return m_DailyReward;
}

const DailyRewadData* DailyRewardConfig::Find(int day) {
    const auto& table = Table();
    const auto row = std::ranges::find(table, day, &DailyRewadData::Day);
    // Day 0 and negative days match no row either and give null.
    return row == table.end() ? nullptr : &*row;
}

}  // namespace bauble
