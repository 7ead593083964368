// One run of build/playthrough: the real game, offscreen on a stepped clock, with the scripted SDK, in the
// data folder that it was given, played by the monkey and then by the players.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"
#include "playthrough/player.h"
#include "playthrough/recording.h"
#include "playthrough/schedule.h"
#include "playthrough/shots.h"

namespace bauble::playthrough {

class Playthrough : public Turn {
public:
    // A part that lasts this long, in seconds of the game's clock, is stuck: with a screen that a player
    // knows, or with none.
    static constexpr float STUCK_ON_SCREEN_SECONDS = 30;
    static constexpr float STUCK_BETWEEN_SECONDS = 15;
    // All the days together may take no more than this many seconds each.
    static constexpr float MOST_SECONDS_A_DAY = 900;
    // With --shots, how many frames of each second are drawn, of which the end of a part is the last.
    static constexpr int SHOTS_A_SECOND = 10;

    // Opens the data folder, starts drawing and starts the game. Throws std::runtime_error when the folder
    // is held by another process or there is no OpenGL ES 3.1.
    explicit Playthrough(Options options);
    ~Playthrough() override;

    // Plays until it has done what was asked or cannot go on. Gives the exit code: 0 only when it did what
    // was asked with no fault and no missing asset.
    int Play();
    // Why it failed, in one line; empty after a success.
    const std::string& Failure() const { return failure; }

    ScriptedSdk& Sdk() const { return sdk; }
    // Called before each turn of a player, with its name and its screen; for a test that watches the screens.
    std::function<void(const std::string& part, Ref<Node> screen)> onTurn;
    // When set, runs each frame of the given length in place of the run's own frame and pictures, and is
    // told the part under way; for a bench that times the frames.
    std::function<void(const std::string& part, float seconds)> runFrame;

    const Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override;
    void Wait(float seconds) override;
    void WaitFor(std::string what) override { waitingFor = std::move(what); }

private:
    void step();
    // Notes a negative balance, and a day whose unlocks are not those of the schedule.
    void checkDay();
    // The player whose screen shows, and that screen; none while an ad keeps every touch from the game.
    std::pair<Player*, Ref<Node>> showing() const;
    bool finished() const;
    // Where the run is, for a report: the day and the part.
    std::string where() const;
    void fail(std::string why);

    Options options;
    Storage storage;
    // Until the game takes it.
    std::unique_ptr<ScriptedSdk> madeSdk;
    ScriptedSdk& sdk;
    // Made before the game, so that it hears the game's first sound.
    Recording recording;
    std::optional<Game> game;
    Finger finger;
    std::vector<RankedPlayer> players;
    Shots shots;

    int firstLevel = -1;
    // Those of an earlier run in the same process, as the tests make, are not this run's.
    const int faultsBefore = Faults::Count();
    // The part under way: a player's screen, or a stretch between them.
    std::string part;
    Ref<Node> partScreen;
    double partStart = 0;
    // The balance when the part began, or last changed.
    int partBalance = 0;
    std::string waitingFor;
    size_t missingSeen = 0;
    // Only a fresh install is sure to play the shipped schedule.
    bool freshInstall = false;
    std::optional<Schedule> schedule;
    int checkedLevel = -1;
    // The first thing found wrong that does not stop the run.
    std::string fault;
    std::string failure;
};

}  // namespace bauble::playthrough
