/*
 * Loads the unlock state when the scene wakes, and passes coin and level requests on to the code
 * that stores them.
 */
#include "progression/flow/game_manager.h"

#include "progression/coins/daily_reward_save.h"
#include "progression/flow/level_manager.h"

namespace bauble {

void GameManager::Awake() {
    instance = this;
    gameState.Load();
    // Reads currentLevel, which the level counter fills in its own Awake.
    gameState.UpdateUnlockedItemState(LevelManager::Instance()->currentLevel);
}

int GameManager::CoinCount() const { return DailyRewardSave::CoinCount(); }

void GameManager::SetCoinCount(int count) { DailyRewardSave::SetCoinCount(count); }

void GameManager::SetLevelAndReload(int level) {
    const Ref<LevelManager> counter = LevelManager::Instance();
    // Day 5 becomes level 4, while day 1, zero and negative days become level 0. Testing before
    // subtracting also keeps the lowest int from overflowing.
    counter->SetLevel(level > 1 ? level - 1 : 0);
    counter->ReloadCurrentScene();
}

}  // namespace bauble
