// The playthrough on the real game, with levels that end as soon as they have shown the HUD, since the
// crafting steps are no part of these tests.
#include "playthrough/playthrough.h"
#include "platform/storage/files.h"
#include "platform/tweens/tween.h"
#include "progression/flow/game_controller.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "support/fresh_game.h"
#include "support/playthrough_program.h"

namespace bauble::playthrough {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* LEVEL_SCENES[] = {"Scenes/Levels/NutRing", "Scenes/Levels/LineRing",
                                        "Scenes/CreateJewel/CreateJewel"};

// Each level scene that loaded, in order.
std::vector<std::string> levelsPlayed;

class FinishedLevel : public Component {
protected:
    void Start() override {
        levelsPlayed.push_back(node->name);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        Tween::DelayedCall(node, 0.5f,
                           [] { GameController::Instance()->OnGameFinished(3, FinalObjectiveType::Ring); });
    }
};

struct Day {
    std::string name;
    // Counted from 0.
    int level;
    Options options;
    std::vector<std::string> levelsPlayed;
    // Calls that the SDK must have had, and must not.
    std::vector<std::string> calls;
    std::vector<std::string> notCalls;
};

void PrintTo(const Day& day, std::ostream* out) { *out << day.name; }

class PlaythroughTest : public testing::TestWithParam<Day>, protected FreshGame {
protected:
    PlaythroughTest() { levelsPlayed.clear(); }

    TemporaryFolder data;
};

TEST_P(PlaythroughTest, PlaysFromTheCounterThroughTheUnlockPanelsToTheNextDay) {
    for (const char* scene : LEVEL_SCENES)
        Assets::AddScene(scene, [scene] { Node::Create(scene)->Add<FinishedLevel>(); });
    const Day& day = GetParam();
    ASSERT_TRUE(
        Files::Write(data.path / "prefs.json", fmt::format(R"({{"v0.1.9clear":1,"Level":{}}})", day.level)));
    Options options = day.options;
    options.data = data.path;

    Playthrough run(options);
    EXPECT_EQ(run.Play(), 0) << run.Failure();
    EXPECT_EQ(run.Level(), day.level + options.days);
    EXPECT_EQ(levelsPlayed, day.levelsPlayed);
    for (const std::string& call : day.calls) EXPECT_THAT(run.Sdk().History(), Contains(call));
    for (const std::string& call : day.notCalls) EXPECT_THAT(run.Sdk().History(), Not(Contains(call)));
}

INSTANTIATE_TEST_SUITE_P(
    Days, PlaythroughTest,
    testing::Values(
        // The second day's customer and the third's, with the spoon's unlock panel between.
        Day{"TwoDays",
            1,
            {.days = 2},
            {"Scenes/Levels/NutRing", "Scenes/Levels/NutRing"},
            {"missionComplete"},
            {"rewarded VIP"}},
        // A VIP is accepted whatever her ad does; after her, the bottle is free.
        Day{"VipWithSlowAdsThenAFreeBottle",
            7,
            {.mechanic = MechanicType::Bottle, .ads = ScriptedSdk::Ads::Slow},
            {"Scenes/CreateJewel/CreateJewel"},
            {"rewarded VIP"},
            {"rewarded TryGlass"}},
        Day{"VipWithFailingAds",
            7,
            {.ads = ScriptedSdk::Ads::Failing},
            {"Scenes/Levels/LineRing"},
            {"rewarded VIP"},
            {}},
        // A mechanic that is still locked gives way to what is unlocked, and the monkey goes first.
        Day{"LockedMechanicAfterTheMonkey",
            1,
            {.mechanic = MechanicType::Spoon, .monkey = 300},
            {"Scenes/Levels/NutRing"},
            {},
            {}}),
    [](const testing::TestParamInfo<Day>& day) { return day.param.name; });

TEST_F(PlaythroughProgramTest, ListsTheScenesThatNoDayLeadsTo) {
    EXPECT_EQ(run("--scene list"), 0);
    EXPECT_EQ(output, "ending-show\ndelivery\npacking\nsingle-scene\n");
}

// Thirteen days from a fresh install reach every mechanic, paint and finish as each unlocks, and carry what
// each day leaves to the next.
TEST_F(PlaythroughProgramTest, ThirteenDaysFromAFreshInstallPlayEveryMechanicAsItUnlocks) {
    ASSERT_EQ(run("--data saves --days 13"), 0) << output;
    const std::string prefs = Files::Read(data.path / "saves/prefs.json").value_or("");
    EXPECT_THAT(prefs, HasSubstr("\"Level\": 13"));
    const std::string calls = Files::Read(data.path / "saves/sdk.jsonl").value_or("");
    for (const char* step :
         {"Cut Nut", "Bend Spoon", "Laser Cut", "Marble", "Engrave", "Place Holder & Diamond"}) {
        EXPECT_THAT(calls, HasSubstr(fmt::format(R"("miniMissionName":"{}")", step))) << step;
    }
}

TEST_F(PlaythroughProgramTest, PlaysEachSceneByName) {
    for (std::string_view scene : PLAYABLE_SCENES) {
        EXPECT_EQ(run(fmt::format("--data saves-{0} --scene {0}", scene)), 0) << output;
        EXPECT_THAT(output, HasSubstr(fmt::format("Played the scene {} in", scene)));
    }
}

TEST_F(PlaythroughProgramTest, RefusesAMistakenCommandWithTheUsage) {
    EXPECT_EQ(run("--data saves --ads sometimes"), 2);
    EXPECT_THAT(output, HasSubstr("--ads takes always|failing|local, not sometimes"));
    EXPECT_THAT(output, HasSubstr("usage: build/playthrough --data DIR"));
    EXPECT_FALSE(Files::Exists(data.path / "saves"));
}

// A level that shows nothing that a player knows is where the run is stuck.
// Each scene that no day leads to plays to its end on the real game, by pointer where it asks for one.
class PlaythroughSceneTest : public testing::TestWithParam<std::string_view>, protected FreshGame {
protected:
    TemporaryFolder data;
};

TEST_P(PlaythroughSceneTest, PlaysTheSceneToItsEnd) {
    Options options;
    options.data = data.path;
    options.scene = GetParam();
    Playthrough run(options);
    EXPECT_EQ(run.Play(), 0) << run.Failure();
    if (GetParam() == "packing") {
        const auto packed = [](const AnalyticsEvent& event) {
            return event.name == "miniLevelCompleted" &&
                   std::get<std::string>(event.params.at("miniMissionName")) == "Packing";
        };
        EXPECT_TRUE(std::ranges::any_of(run.Sdk().events, packed));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlaythroughSceneTest, testing::ValuesIn(PLAYABLE_SCENES),
                         [](const testing::TestParamInfo<std::string_view>& scene) {
                             std::string name(scene.param);
                             std::erase(name, '-');
                             return name;
                         });

class PlaythroughStuckTest : public testing::Test, protected FreshGame {};

TEST_F(PlaythroughStuckTest, AStuckRunNamesWhereItIsStuckAndSavesAPicture) {
    Assets::AddScene("Scenes/Levels/NutRing", [] {});
    TemporaryFolder data;
    Options options;
    options.data = data.path / "saves";
    options.shots = data.path / "shots";
    options.width = 270;
    options.height = 480;
    Playthrough run(options);
    EXPECT_EQ(run.Play(), 1);
    EXPECT_THAT(run.Failure(), HasSubstr("Stuck on day 1"));
    const std::optional<std::string> png = Files::Read(data.path / "shots/stuck.png");
    ASSERT_TRUE(png);
    const Asset<Texture> picture =
        Texture::DecodePng(std::span(reinterpret_cast<const uint8_t*>(png->data()), png->size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(270, 480));
}

// Two days of the real game, as CI plays them: the stars follow the misses, and the coins and the analytics
// follow the stars, whatever the ads do and at any frame rate.
struct CiRun {
    std::string name;
    std::string arguments;
    // On the second day's last try.
    int misses;
    // When it is not the plain reward of the stars.
    std::optional<int> coins = std::nullopt;
    int replays = 0;
};

void PrintTo(const CiRun& each, std::ostream* out) { *out << each.name; }

class PlaythroughRunTest : public PlaythroughProgramTest, public testing::WithParamInterface<CiRun> {};

TEST_P(PlaythroughRunTest, TwoDaysEndWithTheStarsTheCoinsAndTheEventsOfTheirMisses) {
    const CiRun& each = GetParam();
    ASSERT_EQ(run("--data saves --days 2 " + each.arguments), 0) << output;
    // Day 1 always earns three stars; day 2 one fewer for each miss.
    constexpr int SECOND_DAY_COINS[] = {230, 170, 110};
    const std::string prefs = Files::Read(data.path / "saves/prefs.json").value_or("");
    const int coins = each.coins.value_or(200 + SECOND_DAY_COINS[each.misses]);
    EXPECT_THAT(prefs, HasSubstr(fmt::format("\"CoinCount\": {}", coins)));
    // The player's own account of what it earned and spent comes to the same.
    EXPECT_THAT(output, HasSubstr(fmt::format(" spent is {}\n", coins)));
    EXPECT_THAT(prefs, HasSubstr("\"Level\": 2"));

    const std::string calls = Files::Read(data.path / "saves/sdk.jsonl").value_or("");
    const auto count = [&](const std::string& text) {
        size_t found = 0;
        for (size_t at = calls.find(text); at != std::string::npos; at = calls.find(text, at + 1)) ++found;
        return found;
    };
    if (each.replays == 0) {
        EXPECT_EQ(count(R"("miniMissionName":"Cut Nut")"), 2 * (2 + each.misses));
    }
    EXPECT_EQ(count(R"("CompletedType":"fail","missionID":2)"), each.misses == 2 ? 1u : 0u);
    // The replay's own start and its finish.
    EXPECT_EQ(count(R"("missionStartedType":"completeReplay")"), 2u * each.replays);
    EXPECT_TRUE(Files::Exists(data.path / "saves/BAUBLE_WORKS/1.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Ci, PlaythroughRunTest,
    testing::Values(
        CiRun{"LocalNoMiss", "--ads local --miss 0", 0}, CiRun{"LocalOneMiss", "--ads local --miss 1", 1},
        CiRun{"LocalTwoMisses", "--ads local --miss 2", 2}, CiRun{"AlwaysNoMiss", "--ads always --miss 0", 0},
        CiRun{"AlwaysOneMiss", "--ads always --miss 1", 1},
        CiRun{"AlwaysTwoMisses", "--ads always --miss 2", 2},
        CiRun{"FailingNoMiss", "--ads failing --miss 0", 0},
        CiRun{"FailingOneMiss", "--ads failing --miss 1", 1},
        CiRun{"FailingTwoMisses", "--ads failing --miss 2", 2}, CiRun{"TwentyFps", "--fps 20 --miss 1", 1},
        CiRun{"HundredAndFortyFourFps", "--fps 144 --miss 1", 1},
        // The second day, missed once, is played again, and then missed no more.
        CiRun{"ReplayOnce", "--miss 1 --replay 1", 0, std::nullopt, 1},
        // Each day's coins doubled by an ad, less the saw that the second day's counter sells for the first
        // day's; its skin for an ad costs nothing.
        CiRun{"DoubleCoins", "--meta", 0, 2 * (200 + 230) - 400}),
    [](const testing::TestParamInfo<CiRun>& each) { return each.param.name; });

}  // namespace
}  // namespace bauble::playthrough

namespace bauble::playthrough {
namespace {

// The fourth day of the real game as the spoon ring, with and without misses and at the slowest and fastest
// frame rates: each miss is one more cut of the spoon, and the day ends with the bend and the photo.
struct SpoonRun {
    std::string name;
    std::string arguments;
    int misses;
};

void PrintTo(const SpoonRun& each, std::ostream* out) { *out << each.name; }

class SpoonPlaythroughTest : public PlaythroughProgramTest, public testing::WithParamInterface<SpoonRun> {};

TEST_P(SpoonPlaythroughTest, TheFourthDayMakesASpoonRingWhateverTheMissesAndTheFrameRate) {
    const SpoonRun& each = GetParam();
    ASSERT_TRUE(Files::Write(data.path / "saves/prefs.json", R"({"v0.1.9clear":1,"Level":3})"));
    ASSERT_EQ(run("--data saves --days 1 --mechanic spoon " + each.arguments), 0) << output;
    EXPECT_THAT(Files::Read(data.path / "saves/prefs.json").value_or(""), HasSubstr("\"Level\": 4"));
    const std::string calls = Files::Read(data.path / "saves/sdk.jsonl").value_or("");
    const auto count = [&](const std::string& text) {
        size_t found = 0;
        for (size_t at = calls.find(text); at != std::string::npos; at = calls.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count(R"("miniMissionName":"Cut Spoon")"), 2u * (1 + size_t(each.misses)));
    EXPECT_EQ(count(R"("miniMissionName":"Bend Spoon")"), 2u);
    EXPECT_TRUE(Files::Exists(data.path / "saves/BAUBLE_WORKS/3.png"));
}

INSTANTIATE_TEST_SUITE_P(Ci, SpoonPlaythroughTest,
                         testing::Values(SpoonRun{"NoMiss", "--miss 0", 0},
                                         SpoonRun{"TwoMisses", "--miss 2", 2},
                                         SpoonRun{"TwentyFps", "--fps 20 --miss 1", 1},
                                         SpoonRun{"HundredAndFortyFourFps", "--fps 144 --miss 1", 1}),
                         [](const testing::TestParamInfo<SpoonRun>& each) { return each.param.name; });

}  // namespace
}  // namespace bauble::playthrough
