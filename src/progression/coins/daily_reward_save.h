#pragma once

#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "shell/singletons/singleton_tool.h"

namespace bauble {

// One day of the daily reward that the player claimed.
struct SignInFo {
    SignInFo() = default;
    SignInFo(bauble::DateTime dateTime, bool hasSigned) : DateTime(dateTime), HasSigned(hasSigned) {}

    // Local time of the claim.
    bauble::DateTime DateTime;
    bool HasSigned = false;
};

// Holds the game's one coin balance, and the days of the daily reward claimed so far. Every claim is paid
// exactly once: when its coins land, or at the next start if the game was closed before.
class DailyRewardSave : public SingletonTool<DailyRewardSave> {
public:
    static constexpr const char* SAVEKEY = "DailyRewardSave";
    // Where a sign-in text that could not be read is kept.
    static constexpr const char* DAMAGED_KEY = "DailyRewardSave.bad";
    // How many of the claims have been paid.
    static constexpr const char* PAID_KEY = "DailyRewardPaid";
    // Coins that the game has promised and not yet paid, such as a level's reward while its coins are in
    // flight.
    static constexpr const char* OWED_KEY = "CoinsOwed";
    // The form of a claim's date in the saved text.
    static constexpr const char* DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    struct DailyRewardSaveStruct {
        std::vector<SignInFo> SignInFos;
    };

    // Raised after every change, once the new balance is stored.
    static inline Event<> OnCoinChangeEvent;

    // When the sign state was last worked out, and midnight after it: the end of the countdown.
    static inline DateTime Today;
    static inline DateTime Tommorow;
    static inline DateTime LastSignTime;
    // A free claim is available, as worked out when the daily button starts.
    static inline Event<bool> SignState;
    // Show or hide the mark on the daily button.
    static inline Event<bool> SignTipState;
    // Every day has been claimed.
    static inline Event<bool> SignAllDay;
    // Today's free claim is used and the countdown runs.
    static inline bool ShowSignTimer = false;

    static int CoinCount();
    // Callers test the balance before they spend.
    static void SetCoinCount(int value);
    // A sum too large to hold stays at the largest that can be held.
    static void AddCoins(int amount);
    // Records coins to be paid by PayOwedCoins, which the next start calls if the game closes before it.
    static void OweCoins(int amount);
    // Pays everything owed, once.
    static void PayOwedCoins();

    // From the fourth day on, the daily window may open by itself.
    static bool PopUpDailyBonus();

    DailyRewardSaveStruct m_DailyRewardSaveStruct;

    void Init() override;
    void SaveData() const;
    // Appends a claim and saves the list. It is paid by PayClaims.
    void AddSignData(const SignInFo* data);
    int SignedCount() const { return static_cast<int>(m_DailyRewardSaveStruct.SignInFos.size()); }
    // Pays each claim up to the given day, counted from 1, that has not been paid yet.
    void PayClaims(int upToDay);

    // For a game begun anew in the same process, as each test is: the balance is read again when asked.
    static void ForgetCoinCount() { m_Coin = NOT_READ; }

private:
    static constexpr int NOT_READ = -1;
    static inline int m_Coin = NOT_READ;

    int paidCount() const;
    // Never below 0.
    static int owedCoins();
};

}  // namespace bauble
