/*
 * Keeps the coin balance, the coins still owed and the daily sign-in list in the preferences, and
 * pays claims into the balance. Init loads the list, puts right the count of paid claims and then
 * pays what is outstanding. New claims enter through AddSignData and are paid by PayClaims, with
 * the saved paid count telling old claims from new. Payments end in SetCoinCount, which updates
 * the cached balance and tells the listeners.
 */
#include "progression/coins/daily_reward_save.h"

#include <algorithm>
#include <climits>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/prefs.h"
#include "progression/daily/daily_reward_config.h"
#include "progression/flow/level_manager.h"

namespace bauble {
namespace {

constexpr const char* COIN_KEY = "CoinCount";
// Where a balance below 0, which no play can leave, is kept.
constexpr const char* DAMAGED_COIN_KEY = "CoinCount.bad";
constexpr int FIRST_POP_UP_DAY = 4;

std::string ToJson(const DailyRewardSave::DailyRewardSaveStruct& list) {
    Json records = Json::array();
    for (const SignInFo& info : list.SignInFos) {
        records.push_back({{"DateTime", info.DateTime.ToString(DailyRewardSave::DATE_FORMAT)},
                           {"HasSigned", info.HasSigned}});
    }
    return DumpJson(Json{{"SignInFos", records}});
}

// One unreadable record rejects the whole list, so that a shortened list does not pass for the
// saved one.
std::optional<DailyRewardSave::DailyRewardSaveStruct> FromJson(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        DailyRewardSave::DailyRewardSaveStruct list;
        const Json& records = json.at("SignInFos");
        if (!records.is_array()) return std::nullopt;
        for (const Json& record : records) {
            const std::optional<DateTime> date =
                DateTime::Parse(record.at("DateTime").get<std::string>(), DailyRewardSave::DATE_FORMAT);
            if (!date) return std::nullopt;
            list.SignInFos.emplace_back(*date, record.at("HasSigned").get<bool>());
        }
        return list;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int DailyRewardSave::CoinCount() {
    if (m_Coin != NOT_READ) return m_Coin;
    m_Coin = Prefs::GetInt(COIN_KEY);
    if (m_Coin < 0) {
        Log::Warning("The balance {} is below 0; it is kept as {} and starts at 0", m_Coin, DAMAGED_COIN_KEY);
        Prefs::SetInt(DAMAGED_COIN_KEY, m_Coin);
        Prefs::SetInt(COIN_KEY, 0);
        m_Coin = 0;
    }
    return m_Coin;
}

void DailyRewardSave::SetCoinCount(int value) {
    // Cache and preference come before the event, because listeners such as CoinAssetBar read the
    // balance back at once.
    m_Coin = value;
    Prefs::SetInt(COIN_KEY, value);
    OnCoinChangeEvent.Raise();
}

void DailyRewardSave::AddCoins(int amount) {
    // Added in 64 bits and clamped, so that a full balance stays at INT_MAX instead of
    // overflowing.
    SetCoinCount(static_cast<int>(std::clamp<int64_t>(int64_t{CoinCount()} + amount, INT_MIN, INT_MAX)));
}

void DailyRewardSave::OweCoins(int amount) {
    const int64_t owed = int64_t{owedCoins()} + amount;
    // A debt of 30 changed by -50 becomes 0, not -20.
    Prefs::SetInt(OWED_KEY, static_cast<int>(std::clamp<int64_t>(owed, 0, INT_MAX)));
}

void DailyRewardSave::PayOwedCoins() {
    const int owed = owedCoins();
    if (owed <= 0) return;
    // Both in this frame, so that they are saved together.
    Prefs::SetInt(OWED_KEY, 0);
    AddCoins(owed);
}

bool DailyRewardSave::PopUpDailyBonus() {
    // True from currentLevel 3 on, which is day 4.
    return LevelManager::Instance()->currentLevel + 1 >= FIRST_POP_UP_DAY;
}

void DailyRewardSave::Init() {
    if (Prefs::HasKey(SAVEKEY)) {
        const std::string text = Prefs::GetString(SAVEKEY);
        if (std::optional<DailyRewardSaveStruct> list = FromJson(text)) {
            m_DailyRewardSaveStruct = std::move(*list);
        } else {
            Log::Warning("The daily sign-in list could not be read; it is kept as {}", DAMAGED_KEY);
            // The old text has to be copied before SaveData writes over SAVEKEY.
            Prefs::SetString(DAMAGED_KEY, text);
            Prefs::SetInt(PAID_KEY, 0);
            SaveData();
        }
    } else {
        Prefs::SetInt(PAID_KEY, 0);
        SaveData();
    }
    // A count that the list cannot have reached would leave the next claims unpaid, and one below 0 would
    // pay the old ones again.
    if (const int paid = paidCount(); paid < 0 || paid > SignedCount()) {
        Log::Warning("{} daily claims were saved as paid, of {}", paid, SignedCount());
        Prefs::SetInt(PAID_KEY, SignedCount());
    }
    // What was claimed or won but not yet paid when the game last closed.
    PayClaims(SignedCount());
    PayOwedCoins();
}

void DailyRewardSave::SaveData() const { Prefs::SetString(SAVEKEY, ToJson(m_DailyRewardSaveStruct)); }

void DailyRewardSave::AddSignData(const SignInFo* data) {
    if (!data) return;
    // A list saved before claims were counted as paid has had every claim paid.
    if (!Prefs::HasKey(PAID_KEY)) Prefs::SetInt(PAID_KEY, SignedCount());
    // Added after the paid count is written: with three old claims and no count, 3 is saved first
    // and the fourth is left to pay. The other way round, the new claim would pass as paid.
    m_DailyRewardSaveStruct.SignInFos.push_back(*data);
    SaveData();
}

// With 3 paid and 5 signed, a call for day 4 pays day 4 alone, and one for day 9 pays days 4 and
// 5. Repeating a call pays nothing more. A day with no row in the configuration adds no coins but
// still counts as paid.
void DailyRewardSave::PayClaims(int upToDay) {
    const int paid = paidCount();
    const int last = std::min(upToDay, SignedCount());
    if (last <= paid) return;
    int coins = 0;
    for (int day = paid + 1; day <= last; ++day) {
        if (const DailyRewadData* row = DailyRewardConfig::Find(day)) coins += row->CoinNum;
    }
    // Both in this frame, so that they are saved together.
    Prefs::SetInt(PAID_KEY, last);
    AddCoins(coins);
}

int DailyRewardSave::paidCount() const { return Prefs::GetInt(PAID_KEY, SignedCount()); }

// A negative saved debt reads as 0.
int DailyRewardSave::owedCoins() { return std::max(0, Prefs::GetInt(OWED_KEY)); }

}  // namespace bauble
