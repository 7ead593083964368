/*
 * Runs two games in turn within a single gtest case and checks that the second finds a fresh
 * clock, input, screen, coin count and set of assets. The first lives in an inner block, so its
 * destructor has quit that game before the second's constructor clears up.
 */
#include "support/game_test.h"

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/assets.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager_player.h"

namespace bauble {
namespace {

// One test's game, on its own.
class OneGame : public GameTest {
public:
    // gtest leaves TestBody pure virtual, so an empty one is needed to create the fixture as a
    // plain object.
    void TestBody() override {}
    using GameTest::expectedMissingAssets;
    using GameTest::RunFrames;
};

// Several tests may share a process: each begins as the first did.
TEST(GameTestTest, AGameAfterAnotherInTheSameProcessBeginsAsTheFirst) {
    {
        OneGame first;
        first.RunFrames(3);
        // Pressed and not released, so a finger is still down when the first game ends.
        Input::Push({.kind = InputEvent::Kind::Press, .position = {10, 10}});
        first.RunFrames();
        Screen::SetSize(768, 1024);
        ASSERT_TRUE(SoundManagerPlayer::Instance());
        DailyRewardSave::SetCoinCount(50);
        Assets::AddTemplate("UI_MainWindow", [] { return Node::Create("Stand-in"); });
        EXPECT_FALSE(Assets::LoadTemplate("Nowhere"));
        // Announces the failed load of "Nowhere"; without it the first game's destructor would
        // fail the test.
        first.expectedMissingAssets = 1;
    }
    OneGame second;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_TRUE(SoundManagerPlayer::Instance());
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
    EXPECT_THAT(Assets::Missing(), testing::IsEmpty());
    // The HUD's own template again.
    EXPECT_TRUE(Assets::LoadTemplate("UI_MainWindow")->Get<MainWindow>());
}

}  // namespace
}  // namespace bauble
