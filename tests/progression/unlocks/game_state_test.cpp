/*
 * Checks how the unlock state is seeded, repaired, queried and saved through its JSON file. Each
 * test loads Main at some level and questions State(), and most then compare the answer with the
 * file on disk. Loading also unlocks what the level has reached, so a file or mark must be in
 * place before the load whose result is examined. The expected numbers belong either to the
 * built-in schedule or to the hand-written text below.
 */
#include <set>

#include "platform/base/json.h"
#include "platform/storage/files.h"
#include "progression/unlocks/unlock_config.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using GameStateTest = ProgressionTest;

// The tests plant and read this file behind the game's back, so the path has to match the one the
// state uses letter for letter.
Files::Path UnlockFile() { return Files::DataFolder() / "config_v0.1.9/UnlockDesrciption.json"; }

// Returns the names in the order the record iterates them. The order checks below work because
// Json keeps members as they stood in the text and does not sort them.
std::vector<std::string> Members(const Json& record) {
    std::vector<std::string> names;
    for (const auto& [name, value] : record.items()) names.push_back(name);
    return names;
}

// As a player's file may hold it: laid out by hand, with every member in its place.
constexpr const char* HAND_WRITTEN = R"({
  "UnlockStepDescrs": [
    {"IsUnlocked": true, "IsNew": false, "UnlockLevel": -1, "HideInUnlockPanel": false, "StepType": "Cut", "LastUnlockLevel": 0},
    {"IsUnlocked": false, "IsNew": true, "UnlockLevel": 4, "HideInUnlockPanel": false, "StepType": "Spray", "LastUnlockLevel": 4},
    {"IsUnlocked": false, "IsNew": false, "UnlockLevel": 9, "HideInUnlockPanel": true, "StepType": "Decoration", "LastUnlockLevel": 0},
    {"IsUnlocked": false, "IsNew": false, "UnlockLevel": 9, "HideInUnlockPanel": false, "StepType": "Marble", "LastUnlockLevel": 0},
    {"IsUnlocked": false, "IsNew": false, "UnlockLevel": 12, "HideInUnlockPanel": false, "StepType": "Holder", "LastUnlockLevel": 0}
  ],
  "UnlockItemDescrs": [
    {"IsUnlocked": true, "IsNew": true, "UnlockLevel": -1, "HideInUnlockPanel": false, "ItemId": 0, "ItemType": 1},
    {"IsUnlocked": false, "IsNew": true, "UnlockLevel": 30, "HideInUnlockPanel": false, "ItemId": 7, "ItemType": 10}
  ],
  "UnlockMechanicDescrs": [
    {"IsUnlocked": true, "IsNew": false, "UnlockLevel": -1, "HideInUnlockPanel": false, "MechanicType": 1, "LastUnlockLevel": -1},
    {"IsUnlocked": false, "IsNew": true, "UnlockLevel": 9, "HideInUnlockPanel": false, "MechanicType": 3, "LastUnlockLevel": 9},
    {"IsUnlocked": false, "IsNew": true, "UnlockLevel": 2, "HideInUnlockPanel": false, "MechanicType": 2, "LastUnlockLevel": 2}
  ],
  "NextUnlockFromLevel": 3
}
)";

TEST_F(GameStateTest, ANewSaveIsTheBuiltInScheduleAndKeepsItsMarks) {
    // A level below zero loads as level 0.
    LoadMain(-4);
    EXPECT_EQ(LevelManager::Instance()->currentLevel, 0);
    EXPECT_EQ(Files::Read(UnlockFile()), UnlockDescription::Default().ToJson());
    EXPECT_THAT(
        *Files::Read(UnlockFile()),
        testing::StartsWith(R"({"UnlockStepDescrs":[{"IsUnlocked":true,"IsNew":true,"UnlockLevel":-1,)"
                            R"("HideInUnlockPanel":false,"StepType":"Cut","LastUnlockLevel":0},)"));
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, 2)->IsUnlocked);
    // Nut 2 is still locked when its mark is cleared. Unlocking it at level 5 must not mark it new
    // again.
    State().SetGameItemNotNew(GameItemType::Nut, 2);
    // The mark is set as of level 4. It survives the load at level 5 and is gone at level 6.
    State().SetStepNewState("Spray", true, 4);
    LoadMain(5);
    EXPECT_TRUE(State().GetGameItem(GameItemType::Nut, 2)->IsUnlocked);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, 2)->IsNew);
    EXPECT_TRUE(State().IsStepNew("Spray"));
    LoadMain(6);
    EXPECT_FALSE(State().IsStepNew("Spray"));
}

TEST_F(GameStateTest, ADamagedFileIsKeptAsideAndTheLevelRestoresWhatItEarned) {
    // Three kinds of damage: text that does not parse, an object without its members, and lists
    // that are present but empty. Each must give way to a schedule in which level 7 has the
    // bottle.
    for (const char* text :
         {"{", "{}", R"({"UnlockStepDescrs":[],"UnlockItemDescrs":[],"UnlockMechanicDescrs":[]})"}) {
        Files::Write(UnlockFile(), text);
        LoadMain(7);
        EXPECT_TRUE(State().IsMechanicUnlocked(MechanicType::Bottle));
        // The copy holds the rejected text byte for byte. Here += appends to the file name without
        // a separator, so the copy lies beside the original.
        EXPECT_EQ(Files::Read(UnlockFile() += ".bad"), text);
        Files::Delete(UnlockFile() += ".bad");
    }
}

TEST_F(GameStateTest, WhatUnlocksNextAlwaysHasAnIcon) {
    LoadMain();
    for (int level = 0; level < 22; ++level) {
        const Descrs<UnlockDescrBase> next = State().GetNextUnlockDescr(level);
        // An unlock due at the very level asked about counts as next, so 12 answers 12. Nothing in
        // the built-in schedule falls on 0, 4, 8 or 9, so these look ahead: 4 gives 5, and 8 and 9
        // both give 10.
        EXPECT_EQ(next.at(0)->UnlockLevel, level == 0 || level == 4   ? level + 1
                                           : level == 8 || level == 9 ? 10
                                                                      : level);
        for (const auto& descr : next)
            EXPECT_TRUE(Assets::Load<UnlockConfig>(UnlockConfig::KEY)->GetSpriteBy(*descr));
    }
    EXPECT_EQ(State().GetNextUnlockDescr(12).size(), 4u);
    EXPECT_TRUE(State().GetNextUnlockDescr(22).empty());

    // No two pictured items look alike.
    std::set<const Sprite*> icons;
    // The set holds sprite addresses, so a second row with the same sprite makes insert return
    // false. Rows of type None are left out of the count as well.
    for (const UnlockItem& row : Assets::Load<UnlockConfig>(UnlockConfig::KEY)->UnlockItems) {
        if (row.ItemType == GameItemType::None) continue;
        ASSERT_TRUE(row.Icon) << ToString(row.ItemType) << " " << row.ItemId;
        EXPECT_TRUE(icons.insert(row.Icon.Get()).second) << ToString(row.ItemType) << " " << row.ItemId;
    }
    EXPECT_EQ(icons.size(), 57u);
}

TEST_F(GameStateTest, AFileWrittenByHandLoadsAndEveryWriteKeepsTheMembersInTheirOrder) {
    Files::Write(UnlockFile(), HAND_WRITTEN);
    LoadMain(5);
    EXPECT_EQ(State().GetNextUnlockFromLevel(), 3);
    EXPECT_TRUE(State().IsStepUnlocked("Spray"));
    EXPECT_TRUE(State().IsStepNew("Spray"));
    EXPECT_TRUE(State().IsMechanicUnlocked(MechanicType::Spoon));
    EXPECT_FALSE(State().IsMechanicUnlocked(MechanicType::Bottle));
    EXPECT_EQ(State().GetGameItem(GameItemType::Spray, 7)->UnlockLevel, 30);
    // The hidden decoration is passed over, and the bottle and the marble come together.
    const Descrs<UnlockDescrBase> next = State().GetNextUnlockDescr(5);
    ASSERT_EQ(next.size(), 2u);
    // Casting to a reference throws on a wrong type instead of giving null. The order matters too:
    // both are due at level 9, and the mechanic comes before the step.
    EXPECT_EQ(dynamic_cast<UnlockMechanicDescr&>(*next[0]).MechanicType, MechanicType::Bottle);
    EXPECT_EQ(dynamic_cast<UnlockStepDescr&>(*next[1]).StepType, "Marble");
    // Spray is unlocked in memory by now, yet the file is still the planted text: loading a good
    // file does not rewrite it.
    EXPECT_EQ(Files::Read(UnlockFile()), HAND_WRITTEN);

    State().SetNextUnlockFromLevel(5);
    const Json saved = ParseJson(*Files::Read(UnlockFile()));
    // Setting one value rewrote the whole file, and the spacing made by hand has given way to the
    // form DumpJson produces.
    EXPECT_EQ(DumpJson(saved), *Files::Read(UnlockFile()));
    EXPECT_THAT(Members(saved), testing::ElementsAre("UnlockStepDescrs", "UnlockItemDescrs",
                                                     "UnlockMechanicDescrs", "NextUnlockFromLevel"));
    const std::vector<std::string> base{"IsUnlocked", "IsNew", "UnlockLevel", "HideInUnlockPanel"};
    // Takes its list by value so that the four shared names can be put in front of the record's
    // own.
    const auto with = [&](std::vector<std::string> own) {
        own.insert(own.begin(), base.begin(), base.end());
        return own;
    };
    const std::pair<const char*, std::vector<std::string>> arrays[] = {
        {"UnlockStepDescrs", with({"StepType", "LastUnlockLevel"})},
        {"UnlockItemDescrs", with({"ItemId", "ItemType"})},
        {"UnlockMechanicDescrs", with({"MechanicType", "LastUnlockLevel"})}};
    for (const auto& [array, members] : arrays) {
        for (const Json& record : saved.at(array)) EXPECT_EQ(Members(record), members) << array;
    }
    EXPECT_EQ(saved.at("NextUnlockFromLevel"), 5);
    // What the level has earned is written with the mark.
    EXPECT_EQ(saved.at("UnlockMechanicDescrs").at(2).at("IsUnlocked"), true);
    EXPECT_EQ(saved.at("UnlockItemDescrs").at(1).at("ItemType"), 10);
}

TEST_F(GameStateTest, WhenTheSeedCannotBeWrittenTheShippedScheduleIsPlayedAllTheSame) {
    // A file where the folder should be keeps every write out.
    Files::Write(UnlockFile().parent_path(), "");
    LoadMain(3);
    EXPECT_FALSE(Files::Exists(UnlockFile()));
    EXPECT_TRUE(State().IsStepUnlocked("Spray"));
    EXPECT_FALSE(State().IsStepUnlocked("Decoration"));
    EXPECT_TRUE(State().IsMechanicUnlocked(MechanicType::Spoon));
    // With no file to hold the mark, it still has to take effect in memory.
    State().SetGameItemNotNew(GameItemType::Spoon, 0);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Spoon, 0)->IsNew);
    EXPECT_EQ(State().GetNextUnlockDescr(3).size(), 1u);
}

}  // namespace
}  // namespace bauble
