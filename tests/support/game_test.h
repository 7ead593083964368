#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/scripted_sdk.h"
#include "platform/storage/storage.h"
#include "support/temporary_folder.h"

namespace bauble {

// The base of every test that runs frames. A test fails if it ends with a fault or a missing asset that it
// did not announce. Much of the game's state lives for the process: CTest runs one test per process, and
// each test begins by clearing what an earlier one in the same process would have left.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // False when the time ran out.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    // Makes the level scenes empty, for tests of what lies around a level: "Main" then starts the day's flow
    // but no level plays.
    static void QuietLevels();

    float frameSeconds = 1.f / 60;
    int expectedFaults = 0;
    size_t expectedMissingAssets = 0;
    // Every line logged so far.
    std::vector<std::string> logLines;

    // Every test has an empty data folder and the scripted SDK, and begins at noon on 5 March 2021.
    TemporaryFolder dataFolder;
    std::optional<Storage> storage{dataFolder.path};
    ScriptedSdk& sdk = Sdk::Install(std::make_unique<ScriptedSdk>());
    // Closes the data folder and opens it again, as the next start of the game would.
    void ReopenStorage() { storage.emplace(dataFolder.path); }

private:
    int faultsBefore;
    Subscription logListener;
};

// Matches a vector within a distance of another.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace bauble

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
