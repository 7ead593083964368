/*
 * Keeps the level being played and the saved level as two numbers. Awake copies the saved one into
 * currentLevel, IncreaseSavedLevel moves only the saved one, and SetLevel moves both. After a
 * finished level the two differ until the scene is loaded again.
 */
#include "progression/flow/level_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace bauble {
namespace {

constexpr const char* LEVEL_KEY = "Level";
constexpr const char* OLD_LEVEL_KEY = "OldLevel";

constexpr int FIRST_VIP_LEVEL = 7;
constexpr int VIP_PERIOD = 5;
constexpr int FIRST_REPEATED_LEVEL = 7;
constexpr int REPEATED_LEVELS = 6;

int InRange(int level) { return std::clamp(level, 0, LevelManager::MAX_LEVEL); }

}  // namespace

void LevelManager::Awake() {
    instance = this;
    // Read before it is overwritten below. The default of -1 equals no level, so the very first
    // start counts as "new".
    oldLevel = Prefs::GetInt(OLD_LEVEL_KEY, -1);
    currentLevel = InRange(Prefs::GetInt(LEVEL_KEY));
    Prefs::SetInt(OLD_LEVEL_KEY, currentLevel);
}

bool LevelManager::IsVipLevel() const {
    // True for levels 7, 12 and 17, shown as days 8, 13 and 18. The first test is needed because
    // level 2 would pass the second: -5 % 5 is 0.
    return currentLevel >= FIRST_VIP_LEVEL && (currentLevel - FIRST_VIP_LEVEL) % VIP_PERIOD == 0;
}

// Not clamped here: MAX_LEVEL leaves room for the addition, and Awake clamps what it reads.
void LevelManager::IncreaseSavedLevel() { Prefs::SetInt(LEVEL_KEY, currentLevel + 1); }

int LevelManager::SavedLevel() const { return Prefs::GetInt(LEVEL_KEY, currentLevel); }

void LevelManager::SetLevel(int level) {
    currentLevel = InRange(level);
    Prefs::SetInt(LEVEL_KEY, currentLevel);
}

// debugLevel is a day, so 4 gives level 3; anything below 1 counts as day 1.
void LevelManager::SetCurrentLevel() { SetLevel(std::max(debugLevel, 1) - 1); }

void LevelManager::ReloadCurrentScene() { Scenes::Load("Main"); }

int LevelManager::GetRealLevelIndex(int level) {
    if (level <= FIRST_REPEATED_LEVEL) return level;
    // Levels 7 to 12 map to themselves and 13 starts over at 7. Level 20 gives 13 % 6 + 7 = 8.
    return (level - FIRST_REPEATED_LEVEL) % REPEATED_LEVELS + FIRST_REPEATED_LEVEL;
}

Asset<LevelConfig> LevelManager::GetLevelConfig(int level) {
    return Assets::Load<LevelConfig>(fmt::format("{}{}", LevelConfig::KEY, level));
}

}  // namespace bauble
