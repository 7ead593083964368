#pragma once

#include "platform/base/event.h"
#include "shell/singletons/singleton_tool.h"

namespace bauble {

enum class UpgradeType { Interior, Wall, Floor };

// What the shop's decoration upgrades keep.
class DecorateUpgradeSave : public SingletonTool<DecorateUpgradeSave> {
public:
    // A level has been finished in this process.
    static inline bool LevelEndState = false;
    static inline Event<> OnGoldCountChange;

    void Init() override {}

    // Each line starts at 1.
    int GetDecorationLevel(UpgradeType type) const;
    void SetDecorationLevel(UpgradeType type, int level);

    // The day on which the upgrade screen last opened by itself.
    int LastAutoOpenUILevel() const;
    void SetLastAutoOpenUILevel(int day);

    // Today's number, from 1.
    int GetLevel() const;

    int GetCoinCount() const;
    void SetCoinCount(int value);
};

}  // namespace bauble
