#include "progression/coins/daily_reward_save.h"

#include <algorithm>
#include <climits>

#include "platform/storage/prefs.h"

namespace bauble {
namespace {

constexpr const char* COIN_KEY = "CoinCount";

}  // namespace

int DailyRewardSave::CoinCount() {
    if (m_Coin == NOT_READ) m_Coin = Prefs::GetInt(COIN_KEY);
    return m_Coin;
}

void DailyRewardSave::SetCoinCount(int value) {
    m_Coin = value;
    Prefs::SetInt(COIN_KEY, value);
    OnCoinChangeEvent.Raise();
}

void DailyRewardSave::AddCoins(int amount) {
    SetCoinCount(static_cast<int>(std::clamp<int64_t>(int64_t{CoinCount()} + amount, INT_MIN, INT_MAX)));
}

}  // namespace bauble
