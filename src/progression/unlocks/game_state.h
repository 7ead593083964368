#pragma once

#include "progression/unlocks/unlock_description.h"

namespace bauble {

// Which mechanics, steps and items are unlocked or new, and the file that keeps it. A lookup gives the first
// match in stored order, or an empty handle.
class GameState {
public:
    // The misspelling is in players' saves.
    static constexpr const char* UNLOCK_DESCRIPTION_FILENAME = "UnlockDesrciption.json";

    // A missing file is seeded with the shipped schedule; so is one that makes no sense, which is kept aside.
    void Load();
    void Save() const;
    // Writes the built-in schedule as the file and leaves this state as it is.
    void SaveDefault() const;
    // Unlocks what the levels before this one have earned and ages the new marks, in memory only.
    void UpdateUnlockedItemState(int level);

    bool IsStepUnlocked(std::string_view stepType) const;
    bool IsStepNew(std::string_view stepType) const;
    Asset<UnlockStepDescr> GetUnlockStepDescr(std::string_view stepName) const;

    bool IsMechanicUnlocked(MechanicType type) const;
    bool IsMechanicNew(MechanicType type) const;
    Asset<UnlockMechanicDescr> GetMechanicDescr(MechanicType type) const;

    Asset<UnlockItemDescr> GetGameItem(GameItemType type, int itemId) const;
    // Whether one of the mechanic's workpieces is unlocked and new.
    bool HasNewItem(MechanicType type) const;
    // The type's first item, locked or not, unless an unlocked one came later.
    Asset<UnlockItemDescr> GetLastUnlockedGameItem(GameItemType type) const;
    // The same among the hammers that came before the level being played.
    Asset<UnlockItemDescr> GetLastUnlockedHammerVIP() const;

    // What the finish of exactly this level unlocks.
    Descrs<UnlockStepDescr> GetUnlockedStepDescrs(int level) const;
    Descrs<UnlockItemDescr> GetUnlockedItemDescrs(int level) const;
    Descrs<UnlockMechanicDescr> GetUnlockedMechanicDescrs(int level) const;

    // The next mechanic or step from this level on, or both, mechanic first, when they come together. Once
    // none is left, the next level's worth of items, for which it sorts the stored items by level.
    Descrs<UnlockDescrBase> GetNextUnlockDescr(int level);
    // Where the progress towards the next unlock is counted from.
    int GetNextUnlockFromLevel() const { return nextUnlockFromLevel; }

    // Each of these saves, even when nothing matched.
    void SetGameItemNotNew(GameItemType type, int itemId);
    void SetStepNewState(std::string_view stepType, bool isNew, int level);
    void SetMechanicNewState(MechanicType type, bool isNew, int level);
    void SetNextUnlockFromLevel(int level);

private:
    void take(UnlockDescription description);
    bool hasNewItem(GameItemType type) const;
    Asset<UnlockItemDescr> lastUnlockedItem(GameItemType type, long long belowLevel) const;
    Descrs<UnlockDescrBase> nextItems(int level);

    Descrs<UnlockStepDescr> unlockedStepDescrs;
    Descrs<UnlockItemDescr> unlockedItemDescrs;
    Descrs<UnlockMechanicDescr> unlockMechanicDescrs;
    int nextUnlockFromLevel = 0;
};

}  // namespace bauble
