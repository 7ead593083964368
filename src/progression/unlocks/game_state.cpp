/*
 * Keeps the unlock schedule in four fields that are loaded, replaced and saved together as one
 * JSON file. Load fills them from the saved file or, failing that, from the seed asset, and has to
 * run before the lookups can find anything. The lookups combine small predicates with First and
 * All, which hand out shared descriptors, so a change made through a handle is a change to the
 * state. The setters write the file at once, while UpdateUnlockedItemState leaves that to a later
 * Save.
 */
#include "progression/unlocks/game_state.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/text_asset.h"
#include "progression/flow/level_manager.h"
#include "shell/utilities/local_storage_manager.h"

namespace bauble {
namespace {

constexpr const char* SEED_KEY = "UnlockDescription";

Files::Path UnlockFile() {
    return LocalStorageManager::Instance().getStoragePath(GameState::UNLOCK_DESCRIPTION_FILENAME);
}

void WriteUnlockFile(std::string_view text) {
    LocalStorageManager::Instance().SaveToJson(text, GameState::UNLOCK_DESCRIPTION_FILENAME);
}

// The predicate holds only a view of the name, so the caller's string must outlive it.
auto IsStep(std::string_view name) {
    return [=](const UnlockStepDescr& step) { return step.StepType == name; };
}
auto IsMechanic(MechanicType type) {
    return [=](const UnlockMechanicDescr& mechanic) { return mechanic.MechanicType == type; };
}
auto IsItem(GameItemType type, int id) {
    return [=](const UnlockItemDescr& item) { return item.ItemType == type && item.ItemId == id; };
}
auto Unlocked(auto matches) {
    return [=](const auto& descr) { return descr.IsUnlocked && matches(descr); };
}

template <class Descr>
Asset<Descr> First(const Descrs<Descr>& descrs, auto matches) {
    for (const Asset<Descr>& descr : descrs) {
        if (matches(*descr)) return descr;
    }
    return nullptr;
}

// Filters its own copy of the list, so the state's list keeps its entries. The handles still lead
// to the same descriptors, which is how MarkNew and SetGameItemNotNew reach the stored ones.
template <class Descr>
Descrs<Descr> All(Descrs<Descr> descrs, auto matches) {
    std::erase_if(descrs, [&](const Asset<Descr>& descr) { return !matches(*descr); });
    return descrs;
}

template <class Descr>
Descrs<Descr> getUnlockedDescrs(const Descrs<Descr>& descrs, int level) {
    return All(descrs, [=](const Descr& descr) { return descr.UnlockLevel == level; });
}

// Takes the first match in stored order, not the lowest level, so it gives the nearest unlock only
// while the list is stored by rising level.
template <class Descr>
Asset<Descr> getUnlockDescr(const Descrs<Descr>& descrs, int fromLevel) {
    return First(descrs, [=](const Descr& descr) {
        return descr.UnlockLevel >= fromLevel && !descr.HideInUnlockPanel;
    });
}

bool ItemComparer(const Asset<UnlockItemDescr>& a, const Asset<UnlockItemDescr>& b) {
    return a->UnlockLevel < b->UnlockLevel;
}

// The comparison is strict: an entry of level 2 opens in the update for level 3, once level 2 is
// behind the player. Nothing is ever locked again here.
void UnlockEarned(const auto& descrs, int level) {
    for (const auto& descr : descrs) {
        if (descr->UnlockLevel < level) descr->IsUnlocked = true;
    }
}

// A mark lasts through the level after the one that set it.
void AgeNewMarks(const auto& descrs, int level) {
    for (const auto& descr : descrs) {
        // The sum is made in long long because the level comes from a file, and the largest int
        // plus one would overflow.
        if (descr->LastUnlockLevel + 1LL < level) descr->IsNew = false;
    }
}

void MarkNew(const auto& descrs, bool isNew, int level) {
    for (const auto& descr : descrs) {
        descr->LastUnlockLevel = level;
        descr->IsNew = isNew;
    }
}

// The windows read these descriptors without asking whether they exist.
void RequireWhatWindowsRead(const UnlockDescription& description) {
    // "Cut" and "Signature" are not asked for, so a file without them still loads.
    for (const std::string name : {"Spray", "Decoration", "Marble", "Holder"}) {
        if (!First(description.UnlockStepDescrs, IsStep(name))) throw std::runtime_error("no step " + name);
    }
    for (MechanicType type : {MechanicType::Nut, MechanicType::Spoon, MechanicType::Bottle}) {
        if (!First(description.UnlockMechanicDescrs, IsMechanic(type)))
            throw std::runtime_error("no mechanic " + std::string(ToString(type)));
    }
}

// Nothing when there is no file, or one that had to be put aside.
std::optional<UnlockDescription> ReadUnlockFile() {
    const Files::Path path = UnlockFile();
    if (!Files::Exists(path)) return std::nullopt;
    try {
        UnlockDescription description = UnlockDescription::FromJson(Files::Read(path).value_or(""));
        // Stands inside the try so that a file that parses but lacks a needed entry is treated
        // like one that does not parse.
        RequireWhatWindowsRead(description);
        return description;
    } catch (const std::exception& error) {
        Log::Warning("The unlock file is damaged and starts afresh: {}", error.what());
        // Has to come before Load writes the seed, which goes to the same path.
        Files::KeepAsBad(path);
        return std::nullopt;
    }
}

}  // namespace

void GameState::Load() {
    if (std::optional<UnlockDescription> saved = ReadUnlockFile()) return take(std::move(*saved));
    // Reached both without a file and with a damaged one. The seed's text is stored as it stands,
    // not passed through ToJson.
    const Asset<TextAsset> seed = Assets::Load<TextAsset>(SEED_KEY);
    WriteUnlockFile(seed->text);
    take(UnlockDescription::FromJson(seed->text));
}

void GameState::take(UnlockDescription description) {
    unlockedStepDescrs = std::move(description.UnlockStepDescrs);
    unlockedItemDescrs = std::move(description.UnlockItemDescrs);
    unlockMechanicDescrs = std::move(description.UnlockMechanicDescrs);
    nextUnlockFromLevel = description.NextUnlockFromLevel;
}

void GameState::Save() const {
    WriteUnlockFile(
        UnlockDescription{unlockedStepDescrs, unlockedItemDescrs, unlockMechanicDescrs, nextUnlockFromLevel}
            .ToJson());
}

void GameState::SaveDefault() const { WriteUnlockFile(UnlockDescription::Default().ToJson()); }

// Items are unlocked but not aged: their new mark stays until SetGameItemNotNew clears it.
void GameState::UpdateUnlockedItemState(int level) {
    UnlockEarned(unlockedStepDescrs, level);
    AgeNewMarks(unlockedStepDescrs, level);
    UnlockEarned(unlockedItemDescrs, level);
    UnlockEarned(unlockMechanicDescrs, level);
    AgeNewMarks(unlockMechanicDescrs, level);
}

bool GameState::IsStepUnlocked(std::string_view stepType) const {
    return bool(First(unlockedStepDescrs, Unlocked(IsStep(stepType))));
}

// Does not ask whether the step is unlocked. The built-in schedule marks "Spray" as new while it
// is still locked, so callers that care must ask IsStepUnlocked too.
bool GameState::IsStepNew(std::string_view stepType) const {
    const Asset<UnlockStepDescr> step = GetUnlockStepDescr(stepType);
    return step && step->IsNew;
}

Asset<UnlockStepDescr> GameState::GetUnlockStepDescr(std::string_view stepName) const {
    return First(unlockedStepDescrs, IsStep(stepName));
}

bool GameState::IsMechanicUnlocked(MechanicType type) const {
    return bool(First(unlockMechanicDescrs, Unlocked(IsMechanic(type))));
}

bool GameState::IsMechanicNew(MechanicType type) const {
    const Asset<UnlockMechanicDescr> mechanic = GetMechanicDescr(type);
    return mechanic && mechanic->IsNew;
}

Asset<UnlockMechanicDescr> GameState::GetMechanicDescr(MechanicType type) const {
    return First(unlockMechanicDescrs, IsMechanic(type));
}

Asset<UnlockItemDescr> GameState::GetGameItem(GameItemType type, int itemId) const {
    return First(unlockedItemDescrs, IsItem(type, itemId));
}

bool GameState::HasNewItem(MechanicType type) const {
    // The cast holds only for the three kinds whose numbers both enums share, so None and numbers
    // out of range give false.
    return type >= MechanicType::Nut && type <= MechanicType::Bottle &&
           hasNewItem(static_cast<GameItemType>(type));
}

bool GameState::hasNewItem(GameItemType type) const {
    return std::ranges::any_of(unlockedItemDescrs, [=](const Asset<UnlockItemDescr>& item) {
        // The unlocked test is needed because the schedule marks locked items as new ahead of
        // time.
        return item->ItemType == type && item->IsUnlocked && item->IsNew;
    });
}

Asset<UnlockItemDescr> GameState::GetLastUnlockedGameItem(GameItemType type) const {
    // Above any int level, so the limit shuts nothing out.
    return lastUnlockedItem(type, std::numeric_limits<long long>::max());
}

Asset<UnlockItemDescr> GameState::GetLastUnlockedHammerVIP() const {
    return lastUnlockedItem(GameItemType::Hammer, LevelManager::Instance()->currentLevel);
}

// The type's first item is taken whatever its state or level, and only a later, unlocked one of a
// strictly higher level below the limit replaces it. With bottles at 6, 6, 9 and 11 and the last
// one locked, bottle 0 is taken, bottle 1 ties and is passed over, and bottle 2 is the result.
Asset<UnlockItemDescr> GameState::lastUnlockedItem(GameItemType type, long long belowLevel) const {
    Asset<UnlockItemDescr> last;
    for (const Asset<UnlockItemDescr>& item : unlockedItemDescrs) {
        if (item->ItemType != type) continue;
        if (!last ||
            (item->IsUnlocked && item->UnlockLevel > last->UnlockLevel && item->UnlockLevel < belowLevel))
            last = item;
    }
    return last;
}

Descrs<UnlockStepDescr> GameState::GetUnlockedStepDescrs(int level) const {
    return getUnlockedDescrs(unlockedStepDescrs, level);
}

Descrs<UnlockItemDescr> GameState::GetUnlockedItemDescrs(int level) const {
    return getUnlockedDescrs(unlockedItemDescrs, level);
}

Descrs<UnlockMechanicDescr> GameState::GetUnlockedMechanicDescrs(int level) const {
    return getUnlockedDescrs(unlockMechanicDescrs, level);
}

Descrs<UnlockDescrBase> GameState::GetNextUnlockDescr(int level) {
    const Asset<UnlockMechanicDescr> mechanic = getUnlockDescr(unlockMechanicDescrs, level);
    const Asset<UnlockStepDescr> step = getUnlockDescr(unlockedStepDescrs, level);
    if (!mechanic && !step) return nextItems(level);

    Descrs<UnlockDescrBase> next;
    // Each side goes in if the other is missing or comes no earlier; equal levels let both in. In
    // the built-in schedule, level 2 finds the spoon at 2 and "Decoration" at 3, and gives the
    // spoon alone.
    if (mechanic && (!step || mechanic->UnlockLevel <= step->UnlockLevel)) next.push_back(mechanic);
    if (step && (!mechanic || step->UnlockLevel <= mechanic->UnlockLevel)) next.push_back(step);
    return next;
}

Descrs<UnlockDescrBase> GameState::nextItems(int level) {
    // Sorting makes the first item that passes the one of the lowest level, and being stable it
    // keeps the stored order within a level. The new order stays in the state and goes into the
    // next save.
    std::ranges::stable_sort(unlockedItemDescrs, ItemComparer);
    Descrs<UnlockDescrBase> next;
    for (const Asset<UnlockItemDescr>& item : unlockedItemDescrs) {
        if (item->UnlockLevel < level || item->ItemType == GameItemType::Hammer) continue;
        // The first item taken sets the level for the rest. From level 12 the built-in schedule
        // gives a spoon, a pedestal and two jewels, all of level 12.
        if (next.empty() || item->UnlockLevel == next.front()->UnlockLevel) next.push_back(item);
    }
    return next;
}

void GameState::SetGameItemNotNew(GameItemType type, int itemId) {
    for (const Asset<UnlockItemDescr>& item : All(unlockedItemDescrs, IsItem(type, itemId)))
        item->IsNew = false;
    Save();
}

void GameState::SetStepNewState(std::string_view stepType, bool isNew, int level) {
    // Also restarts the mark's age: set at level 5, it survives the update for level 6 and goes in
    // the one for level 7.
    MarkNew(All(unlockedStepDescrs, IsStep(stepType)), isNew, level);
    Save();
}

void GameState::SetMechanicNewState(MechanicType type, bool isNew, int level) {
    MarkNew(All(unlockMechanicDescrs, IsMechanic(type)), isNew, level);
    Save();
}

void GameState::SetNextUnlockFromLevel(int level) {
    nextUnlockFromLevel = level;
    Save();
}

}  // namespace bauble
