#pragma once

#include <vector>

namespace bauble {

// What one day of the daily reward gives.
struct DailyRewadData {
    int Day = 0;
    int CoinNum = 0;
};

// The 25 days of the daily reward, in order.
class DailyRewardConfig {
public:
    static constexpr int DAY_COUNT = 25;

    const std::vector<DailyRewadData>& DailyRewadDatas() const { return Table(); }

    static const std::vector<DailyRewadData>& Table();
    // Empty for a day beyond the table.
    static const DailyRewadData* Find(int day);
};

}  // namespace bauble
