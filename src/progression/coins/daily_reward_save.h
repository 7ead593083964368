#pragma once

#include "platform/base/event.h"

namespace bauble {

// Holds the game's one coin balance.
class DailyRewardSave {
public:
    // Raised after every change, once the new balance is stored.
    static inline Event<> OnCoinChangeEvent;

    static int CoinCount();
    // Callers test the balance before they spend.
    static void SetCoinCount(int value);
    // A sum too large to hold stays at the largest that can be held.
    static void AddCoins(int amount);

private:
    static constexpr int NOT_READ = -1;
    static inline int m_Coin = NOT_READ;
};

}  // namespace bauble
