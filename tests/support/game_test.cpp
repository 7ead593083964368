/*
 * Builds and closes a game around each test and advances it by hand in frames of a fixed length.
 * The constructor clears the process's state, sets the calendar and starts collecting the log; the
 * destructor quits the game and compares faults and missing assets with what the test announced.
 */
#include "support/game_test.h"

#include "platform/base/calendar.h"
#include "platform/base/time.h"
#include "platform/scene/frame.h"
#include "support/fresh_game.h"

namespace bauble {

// Faults are counted for the whole process, so only the difference from this count belongs to the
// test.
GameTest::GameTest() : faultsBefore(Faults::Count()) {
    ForgetTheLastGame();
    Calendar::Set(DateTime(2021, 3, 5, 12));
    logListener =
        Log::Written().Subscribe([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

GameTest::~GameTest() {
    // Quitting comes first so that faults raised while closing are counted too.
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

// Rounds to whole frames: at 1/60 s, 0.12 s is 7.2 frames and runs 7.
void GameTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool GameTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Unscaled time keeps the limit valid when the game's own clock is slowed or stopped.
    const double end = Time::UnscaledNow() + limitSeconds;
    while (!condition()) {
        if (Time::UnscaledNow() >= end) return false;
        RunFrames();
    }
    return true;
}

}  // namespace bauble
