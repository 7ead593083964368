/*
 * Keeps the three decoration levels and the day of the last automatic opening in Prefs, under one
 * key each. Coins and the current day are not stored here: they are passed through from
 * DailyRewardSave and LevelManager on every call, so this class holds no copy that could go stale.
 */
#include "progression/upgrades/decorate_upgrade_save.h"

#include <algorithm>

#include "platform/storage/prefs.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/flow/level_manager.h"
#include "progression/upgrades/decorate_upgrade_config.h"

namespace bauble {
namespace {

constexpr const char* LAST_OPEN_KEY = "LastOpenUILevel";
// Read as the last opening until a day has been recorded.
constexpr int DEFAULT_LAST_OPEN_DAY = 2;

// The names stand in the order of UpgradeType, whose value is the index: Wall is 1 and gives
// "Wall_key". Reordering either one, or renaming an entry, would cut players off from their saved
// levels.
std::string LineKey(UpgradeType type) {
    constexpr std::array NAMES{"Interior", "Wall", "Floor"};
    return fmt::format("{0}_key", NAMES.at(static_cast<size_t>(type)));
}

}  // namespace

int DecorateUpgradeSave::GetDecorationLevel(UpgradeType type) const {
    // A level that the shop has no textures or furniture for is read as the nearest it has.
    return std::clamp(Prefs::GetInt(LineKey(type), 1), 1, DecorateUpgradeConfig::TOP_LEVEL);
}

void DecorateUpgradeSave::SetDecorationLevel(UpgradeType type, int level) {
    // Written as given; the limits are applied on reading, so a stored 0 comes back as 1.
    Prefs::SetInt(LineKey(type), level);
}

int DecorateUpgradeSave::LastAutoOpenUILevel() const {
    return Prefs::GetInt(LAST_OPEN_KEY, DEFAULT_LAST_OPEN_DAY);
}

void DecorateUpgradeSave::SetLastAutoOpenUILevel(int day) { Prefs::SetInt(LAST_OPEN_KEY, day); }

// currentLevel counts from 0, so a value of 0 is day 1.
int DecorateUpgradeSave::GetLevel() const { return LevelManager::Instance()->currentLevel + 1; }

int DecorateUpgradeSave::GetCoinCount() const { return DailyRewardSave::CoinCount(); }

void DecorateUpgradeSave::SetCoinCount(int value) { DailyRewardSave::SetCoinCount(value); }

}  // namespace bauble
