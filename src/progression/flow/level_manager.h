#pragma once

#include <limits>
#include <string>

#include "platform/scene/component.h"
#include "progression/flow/level_data.h"

namespace bauble {

// The level counter of "Main". Levels count from 0, and level L is shown as day L + 1.
class LevelManager : public Component {
public:
    // The counter stops here, which leaves room for the small sums that are made from a level.
    static constexpr int MAX_LEVEL = std::numeric_limits<int>::max() - 1000;

    // The day that SetCurrentLevel jumps to.
    int debugLevel = 1;

    COPIED_FIELDS(Component, debugLevel)

    // The level being played. Change it through SetLevel only.
    int currentLevel = 0;

    static Ref<LevelManager> Instance() { return instance; }

    bool IsVipLevel() const;
    bool NeedShowJewel() const { return currentLevel > 0; }
    // "retry" when the last load of "Main" was for this level too, else "new".
    std::string GetStartType() const { return currentLevel == oldLevel ? "retry" : "new"; }

    // Saves the next level; the one being played stays until "Main" is loaded again.
    void IncreaseSavedLevel();
    // The level that the next load of "Main" plays.
    int SavedLevel() const;
    void SetLevel(int level);
    void SetCurrentLevel();
    void ReloadCurrentScene();
    void LoadNextScene() { ReloadCurrentScene(); }

    int GetCurrentLevelIndex() const { return currentLevel; }
    // The day, were there three levels to a day after the first two.
    int GetDay() const { return currentLevel < 2 ? 1 : (currentLevel - 2) / 3 + 1; }
    // Folds the levels onto 0 to 12, of which the last six repeat.
    static int GetRealLevelIndex(int level);
    int GetRealLevelIndex() const { return GetRealLevelIndex(currentLevel); }
    // The level data, at once: "LevelConfig" followed by the level.
    static Asset<LevelConfig> GetLevelConfig(int level);
    // Of the folded level, so one of "LevelConfig1" to "LevelConfig13".
    Asset<LevelConfig> GetCurrentLevelConfig() const { return GetLevelConfig(GetRealLevelIndex() + 1); }

protected:
    void Awake() override;

private:
    static inline Ref<LevelManager> instance;

    int oldLevel = -1;
};

}  // namespace bauble
