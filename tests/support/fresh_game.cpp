/*
 * Puts process-wide state back to its starting values in one flat list of calls and assignments,
 * the platform layer first and then the game's own singletons, flags and saves. State that is not
 * listed carries over into the next test, so a new static that outlives a test needs its own line.
 */
#include "support/fresh_game.h"

#include "core/debug/debug_settings.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/assets.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customer_window.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/flow/game_controller.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "shell/localisation/language_settings.h"
#include "shell/localisation/localization_mgr.h"
#include "shell/sound/sound_manager_player.h"
#include "shell/utilities/model_icon.h"

namespace bauble {

// In GameTest the data folder and the scripted SDK are already in place when this runs, because
// members are initialised before the constructor's body; nothing here may undo them.
void ForgetTheLastGame() {
    Time::Restart();
    // The same seed each time makes a test's random draws independent of the tests run before it.
    Random::Seed(RandomStream::FIRST_SEED);
    ParticleSystem::RestartSeeds();
    Input::Restart();
    Graphics::StopOffscreen();
    Graphics::SetBrightness(0);
    Screen::SetSize(540, 960);
    Device::Restart();
    Assets::BeginAfresh();
    KR::Core::DebugSettings::Forget();
    LanguageSettings::Forget();
    LocalizationMgr::Forget();
    ForgetModelIcons();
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

}  // namespace bauble
