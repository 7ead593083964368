#pragma once

#include "content/shell/sound.h"
#include "platform/storage/prefs.h"
#include "progression/daily/daily_reward_control.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pointer.h"

namespace bauble {

// For tests that need "Main" with its level counter and unlock state.
class ProgressionTest : public PointerTest {
protected:
    // As if the daily reward had already opened by itself in this process, whose window would cover the
    // counter from the fourth day on.
    ProgressionTest() {
        QuietLevels();
        DailyRewardControl::PopUpOnce = true;
    }

    // Loads "Main" for this level, counted from 0.
    void LoadMain(int level = 0) {
        Prefs::SetInt("Level", level);
        ReloadMain();
    }

    // "Main" for this level with its sounds and the HUD over it, where a step's test begins.
    void OpenDay(int level = 0) {
        SoundFacade();
        RunFrames();
        LoadMain(level);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    }

    // For whichever level is saved.
    void ReloadMain() {
        const Asset<SceneLoad> load = Scenes::Load("Main");
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }, 1));
    }

    static GameState& State() { return GameManager::Instance()->GameState(); }

    // Holds a finger on the HUD's gear, whose release opens the settings, then on the settings' card, and
    // closes them: holds that belong to windows, which no step under them may take for its own.
    void HoldOnTheSettings(float seconds = 1) {
        const Ref<Node> hud = UIManager::Instance()->GetMainWindow()->node;
        Press(hud->Find("Gear"));
        RunSeconds(seconds);
        Release();
        RunSeconds(1);
        Press(hud->Find("Settings/Card"));
        RunSeconds(seconds);
        Release();
        Tap(hud->Find("Settings/Card/Close"));
        RunSeconds(1);
    }

    // Each step's analytics so far, as "miniLevelStarted Cut Nut".
    std::vector<std::string> MiniLevels() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : sdk.events) {
            if (event.name.starts_with("miniLevel"))
                names.push_back(event.name + " " + std::get<std::string>(event.params.at("miniMissionName")));
        }
        return names;
    }
};

}  // namespace bauble
