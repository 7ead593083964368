#include "support/game_test.h"

#include "platform/base/calendar.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customer_window.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/flow/game_controller.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "shell/sound/sound_manager_player.h"

namespace bauble {

namespace {

// What an earlier test in this process would have left: the clock, the fingers, the screen, the content it
// replaced and the assets it missed, the sound player's note that the game had closed, and what the game
// keeps for the process.
void ForgetTheLastGame() {
    Time::Restart();
    Input::Restart();
    Screen::SetSize(540, 960);
    Assets::BeginAfresh();
    SoundManagerPlayer::SetApplicationIsQuitting(false);
    GameController::retryType.clear();
    GameController::isInvokedShowBanner = false;
    CustomerWindow::IsSkipVip = false;
    DecorateUpgradeSave::LevelEndState = false;
    DailyRewardControl::PopUpOnce = false;
    SendEventManager::ForgetMiniLevels();
    DailyRewardSave::ForgetCoinCount();
    DailyRewardSave::Forget();
    DecorateUpgradeSave::Forget();
}

}  // namespace

GameTest::GameTest() : faultsBefore(Faults::Count()) {
    ForgetTheLastGame();
    Calendar::Set(DateTime(2021, 3, 5, 12));
    logListener =
        Log::Written().Subscribe([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

GameTest::~GameTest() {
    Frame::Quit();
    EXPECT_EQ(Faults::Count() - faultsBefore, expectedFaults);
    EXPECT_THAT(Assets::Missing(), testing::SizeIs(expectedMissingAssets));
}

void GameTest::QuietLevels() {
    for (const char* scene :
         {"Scenes/Levels/NutRing", "Scenes/Levels/LineRing", "Scenes/CreateJewel/CreateJewel"})
        Assets::AddScene(scene, [] {});
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame::Advance(frameSeconds);
}

void GameTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    const double end = Time::UnscaledNow() + limitSeconds;
    while (!condition()) {
        if (Time::UnscaledNow() >= end) return false;
        RunFrames();
    }
    return true;
}

}  // namespace bauble
