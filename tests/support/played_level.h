// A level as the game flow plays it, by pointer, with the playthrough's players; a test takes over the
// finger where it wants to play otherwise.
#pragma once

#include "content/shell/sound.h"
#include "playthrough/player.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/fail_window.h"
#include "support/pointer.h"

namespace bauble {

class PlayedLevelTest : public PointerTest, public playthrough::Turn {
protected:
    PlayedLevelTest() : players(playthrough::Players::Make()) {
        SoundFacade();
        RunFrames();
    }

    const playthrough::Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override { return LevelManager::Instance()->currentLevel; }
    void Wait(float seconds) override { finger.Wait(seconds); }
    void WaitFor(std::string) override {}

    // Lets the players play until the condition holds; false when they ran out of turns.
    bool PlayUntil(const std::function<bool()>& condition) {
        for (int turns = 0; turns < 20000; ++turns) {
            if (condition()) return true;
            const playthrough::RankedPlayer* playing = nullptr;
            for (const playthrough::RankedPlayer& each : players) {
                if (each.player->Find()) {
                    playing = &each;
                    break;
                }
            }
            if (playing) {
                playing->player->Play(*this, playing->player->Find());
            }
            RunFrames();
        }
        return false;
    }

    // The fail window of that template while it shows, else empty.
    static Ref<Node> ShownFailWindow(std::string_view key) {
        for (Ref<FailWindow> each : Scenes::FindAll<FailWindow>()) {
            if (each->node->IsShown() && each->node->name.starts_with(key)) return each->node;
        }
        return nullptr;
    }

    // The miniMissionID of each start and completion of the named stage, in order.
    std::vector<std::string> Stage(const std::string& name) const {
        std::vector<std::string> seen;
        for (const AnalyticsEvent& event : sdk.events) {
            if (event.name.starts_with("miniLevel") &&
                std::get<std::string>(event.params.at("miniMissionName")) == name) {
                seen.push_back(event.name + " " +
                               std::to_string(std::get<int>(event.params.at("miniMissionID"))));
            }
        }
        return seen;
    }

    playthrough::Options options;
    Finger finger{[this] { RunFrames(); }, frameSeconds};
    std::vector<playthrough::RankedPlayer> players;
};

}  // namespace bauble
