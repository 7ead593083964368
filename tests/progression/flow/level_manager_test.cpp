/*
 * Checks how a level number turns into a day, a VIP flag and level data, how a level starts after
 * a kill or a replay, and how the debug window changes the level. The tests load the main scene
 * and then read LevelManager::Instance() and Prefs. A new saved level reaches currentLevel only
 * with the next load, so the order of saving, reloading and reading matters.
 */
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_rect.h"
#include "progression/flow/debug_window.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using LevelManagerTest = ProgressionTest;

// Asks for the instance on each call, because a jump from the debug window replaces the manager.
int Level() { return LevelManager::Instance()->currentLevel; }

Ref<DebugWindow> DebugWindowWith(const char* text) {
    Ref<DebugWindow> window = UiRect::Create("Debug")->node->Add<DebugWindow>();
    window->levelInputField = window->node->Add<TextField>();
    window->levelInputField->label = UiRect::Create("Label", window->node)->node->Add<Text>();
    window->levelInputField->SetValue(text);
    return window;
}

TEST_F(LevelManagerTest, EveryFifthLevelFromTheEighthDayIsAVipsAndTheLevelsFoldOntoThirteen) {
    // Levels count from 0. Up to 12 the real index is the level itself; after that the six indices
    // 7 to 12 repeat, so 22 gives 7 + (22 - 13) % 6 = 10.
    const struct {
        int level;
        bool vip;
        int realIndex, day;
    } cases[] = {{0, false, 0, 1},  {2, false, 2, 1},  {5, false, 5, 2},  {6, false, 6, 2},
                 {7, true, 7, 2},   {8, false, 8, 3},  {12, true, 12, 4}, {13, false, 7, 4},
                 {17, true, 11, 6}, {19, false, 7, 6}, {22, true, 10, 7}};
    for (const auto& each : cases) {
        LoadMain(each.level);
        SCOPED_TRACE(each.level);
        EXPECT_EQ(LevelManager::Instance()->IsVipLevel(), each.vip);
        EXPECT_EQ(LevelManager::Instance()->GetRealLevelIndex(), each.realIndex);
        EXPECT_EQ(LevelManager::Instance()->GetDay(), each.day);
        // Level 0 is the one row without the jewel.
        EXPECT_EQ(LevelManager::Instance()->NeedShowJewel(), each.level > 0);
        // Each folded level has its level data, the thirteenth included.
        EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelConfig(),
                  LevelManager::GetLevelConfig(each.realIndex + 1));
        EXPECT_TRUE(LevelManager::Instance()->GetCurrentLevelConfig());
    }
    FinalRing& ring = LevelManager::GetLevelConfig(13)->NutFinalRing;
    ASSERT_TRUE(ring.GetReferenceSprite());
    EXPECT_EQ(ring.GetReferenceSprite(), ring.GetReferenceSprite());
}

TEST_F(LevelManagerTest, ALevelPlayedAgainAfterAKillOrAReplayStartsAsARetry) {
    LoadMain(4);
    EXPECT_EQ(LevelManager::Instance()->GetStartType(), "new");
    RunFrames();
    ReopenStorage();
    ReloadMain();
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(LevelManager::Instance()->GetStartType(), "retry");

    // Raises the saved number only: the running manager stays on 4 until the reload.
    LevelManager::Instance()->IncreaseSavedLevel();
    EXPECT_EQ(Level(), 4);
    ReloadMain();
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(LevelManager::Instance()->GetStartType(), "new");
    EXPECT_EQ(Prefs::GetInt("OldLevel"), 5);
}

TEST_F(LevelManagerTest, TheDeveloperWindowJumpsToADayAndIgnoresAnythingButANumber) {
    LoadMain(9);
    // The window takes days from 1 while levels count from 0, so "12" gives 11. Zero and negative
    // days end at level 0.
    for (const auto& [text, level] : {std::pair{"5", 4}, {"1", 0}, {"12", 11}, {"0", 0}, {"-3", 0}}) {
        const Ref<LevelManager> before = LevelManager::Instance();
        DebugWindowWith(text)->OnConfirmButtonClicked();
        // A different instance is the sign that the jump has reloaded the scene; reading the level
        // earlier could still see the old one.
        ASSERT_TRUE(RunUntil([&] { return LevelManager::Instance() != before; }, 1));
        EXPECT_EQ(Level(), level) << text;
        EXPECT_EQ(Prefs::GetInt("Level"), level) << text;
    }
    const Ref<LevelManager> counter = LevelManager::Instance();
    // "5x" and "2.5" begin with digits that std::stoi alone would accept, so the whole text has to
    // be a number.
    for (const char* text : {"", "five", "5x", "2.5"}) {
        EXPECT_THROW(DebugWindowWith(text)->OnConfirmButtonClicked(), std::invalid_argument) << text;
        // Two frames give a wrongly requested reload time to show as a new instance.
        RunFrames(2);
        EXPECT_EQ(LevelManager::Instance(), counter) << text;
    }
}

}  // namespace
}  // namespace bauble
