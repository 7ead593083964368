#include "platform/storage/files.h"
#include "progression/unlocks/unlock_config.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using GameStateTest = ProgressionTest;

Files::Path UnlockFile() { return Files::DataFolder() / "config_v0.1.9/UnlockDesrciption.json"; }

TEST_F(GameStateTest, ANewSaveIsTheBuiltInScheduleAndKeepsItsMarks) {
    LoadMain(-4);
    EXPECT_EQ(LevelManager::Instance()->currentLevel, 0);
    EXPECT_EQ(Files::Read(UnlockFile()), UnlockDescription::Default().ToJson());
    EXPECT_THAT(
        *Files::Read(UnlockFile()),
        testing::StartsWith(R"({"UnlockStepDescrs":[{"IsUnlocked":true,"IsNew":true,"UnlockLevel":-1,)"
                            R"("HideInUnlockPanel":false,"StepType":"Cut","LastUnlockLevel":0},)"));
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, 2)->IsUnlocked);
    State().SetGameItemNotNew(GameItemType::Nut, 2);
    State().SetStepNewState("Spray", true, 4);
    LoadMain(5);
    EXPECT_TRUE(State().GetGameItem(GameItemType::Nut, 2)->IsUnlocked);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Nut, 2)->IsNew);
    EXPECT_TRUE(State().IsStepNew("Spray"));
    LoadMain(6);
    EXPECT_FALSE(State().IsStepNew("Spray"));
}

TEST_F(GameStateTest, ADamagedFileIsKeptAsideAndTheLevelRestoresWhatItEarned) {
    for (const char* text :
         {"{", "{}", R"({"UnlockStepDescrs":[],"UnlockItemDescrs":[],"UnlockMechanicDescrs":[]})"}) {
        Files::Write(UnlockFile(), text);
        LoadMain(7);
        EXPECT_TRUE(State().IsMechanicUnlocked(MechanicType::Bottle));
        EXPECT_EQ(Files::Read(UnlockFile() += ".bad"), text);
        Files::Delete(UnlockFile() += ".bad");
    }
}

TEST_F(GameStateTest, WhatUnlocksNextAlwaysHasAnIcon) {
    LoadMain();
    for (int level = 0; level < 22; ++level) {
        const Descrs<UnlockDescrBase> next = State().GetNextUnlockDescr(level);
        EXPECT_EQ(next.at(0)->UnlockLevel, level == 0 || level == 4   ? level + 1
                                           : level == 8 || level == 9 ? 10
                                                                      : level);
        for (const auto& descr : next)
            EXPECT_TRUE(Assets::Load<UnlockConfig>(UnlockConfig::KEY)->GetSpriteBy(*descr));
    }
    EXPECT_EQ(State().GetNextUnlockDescr(12).size(), 4u);
    EXPECT_TRUE(State().GetNextUnlockDescr(22).empty());
}

}  // namespace
}  // namespace bauble
