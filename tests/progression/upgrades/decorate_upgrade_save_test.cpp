/*
 * Checks that the upgrade save starts each line at level 1, writes the lines and the last
 * automatic opening to separate Prefs keys, and shares its coin count with GameManager and the
 * daily reward event.
 */
#include "progression/upgrades/decorate_upgrade_save.h"

#include "progression/coins/daily_reward_save.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using DecorateUpgradeSaveTest = ProgressionTest;

TEST_F(DecorateUpgradeSaveTest, TheShopStartsPlainAndKeepsEachLineUnderItsOwnKey) {
    EXPECT_FALSE(DecorateUpgradeSave::LevelEndState);
    LoadMain(6);
    DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    EXPECT_EQ(&save, &DecorateUpgradeSave::GetInstance());
    // Main takes a level counted from 0 and the save counts from 1, so 6 becomes 7.
    EXPECT_EQ(save.GetLevel(), 7);
    EXPECT_EQ(save.LastAutoOpenUILevel(), 2);
    for (UpgradeType type : {UpgradeType::Interior, UpgradeType::Wall, UpgradeType::Floor})
        EXPECT_EQ(save.GetDecorationLevel(type), 1);

    save.SetDecorationLevel(UpgradeType::Interior, 2);
    save.SetDecorationLevel(UpgradeType::Wall, 3);
    save.SetDecorationLevel(UpgradeType::Floor, 4);
    save.SetLastAutoOpenUILevel(7);
    EXPECT_EQ(Prefs::GetInt("Interior_key"), 2);
    EXPECT_EQ(Prefs::GetInt("Wall_key"), 3);
    EXPECT_EQ(Prefs::GetInt("Floor_key"), 4);
    EXPECT_EQ(Prefs::GetInt("LastOpenUILevel"), 7);

    int changes = 0;
    // The handler reads Prefs while the event is running, so the new count has to be stored before
    // listeners are told.
    DailyRewardSave::OnCoinChangeEvent.Add(LevelManager::Instance(), [&] {
        ++changes;
        EXPECT_EQ(Prefs::GetInt("CoinCount"), 300);
    });
    save.SetCoinCount(300);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(save.GetCoinCount(), 300);
    EXPECT_EQ(GameManager::Instance()->CoinCount(), 300);
}

}  // namespace
}  // namespace bauble
