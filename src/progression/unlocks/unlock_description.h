// The records of the unlock file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "progression/unlocks/game_item_type.h"
#include "progression/unlocks/mechanic_type.h"

namespace bauble {

struct Sprite;

struct UnlockDescrBase {
    virtual ~UnlockDescrBase() = default;

    bool IsUnlocked = false;
    bool IsNew = false;
    // The level after whose finish the thing unlocks; -1 is from the start.
    int UnlockLevel = 0;
    // Leaves a mechanic or a step out of what is said to unlock next.
    bool HideInUnlockPanel = false;

    // Throws unless overridden. The game's icons are in UnlockConfig.
    virtual Asset<Sprite> GetIcon() const;
};

struct UnlockStepDescr : UnlockDescrBase {
    std::string StepType;
    // The level at which it was last marked new.
    int LastUnlockLevel = 0;

    Asset<Sprite> GetIcon() const override { return nullptr; }
};

struct UnlockItemDescr : UnlockDescrBase {
    int ItemId = 0;
    GameItemType ItemType = GameItemType::None;
};

struct UnlockMechanicDescr : UnlockDescrBase {
    bauble::MechanicType MechanicType = bauble::MechanicType::None;
    // The level at which it was last marked new.
    int LastUnlockLevel = 0;
};

// Descriptors are shared, so one that a window holds outlives the state that it came from.
template <class Descr>
using Descrs = std::vector<Asset<Descr>>;

// For the bars that lead to the next unlock, from what the state gives as the next: the one whose icon they
// show, the last item that the unlock panel shows or else the first; empty for none.
const UnlockDescrBase* NextUnlockShown(const Descrs<UnlockDescrBase>& next);
// How full such a bar is at `level`, on the way from `from` to the unlock's level. A replay of the level that
// unlocks it leaves nothing between the two: the bar is then full.
float NextUnlockProgress(int level, int from, int unlockLevel);

struct UnlockDescription {
    Descrs<UnlockStepDescr> UnlockStepDescrs;
    Descrs<UnlockItemDescr> UnlockItemDescrs;
    Descrs<UnlockMechanicDescr> UnlockMechanicDescrs;
    int NextUnlockFromLevel = 0;

    // The built-in schedule.
    static UnlockDescription Default();

    // Throws for text that is not JSON, lacks one of the arrays or has a member of the wrong type. Any other
    // member that is absent is false, zero or empty.
    static UnlockDescription FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace bauble
