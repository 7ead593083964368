// The playthrough on the real game, with levels that end as soon as they have shown the HUD, since the
// crafting steps are no part of these tests.
#include <sys/wait.h>

#include "platform/storage/files.h"
#include "platform/tweens/tween.h"
#include "playthrough/playthrough.h"
#include "progression/flow/game_controller.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "support/temporary_folder.h"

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

class PlaythroughTest : public testing::TestWithParam<Day> {
protected:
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

// The executable itself, in a folder of its own.
class PlaythroughProgramTest : public testing::Test {
protected:
    int run(const std::string& arguments) {
        const std::string command =
            fmt::format("cd '{}' && '{}' {} >output 2>&1", data.path.string(),
                        (Files::AssetsFolder().parent_path() / "playthrough").string(), arguments);
        const int status = std::system(command.c_str());
        output = Files::Read(data.path / "output").value_or("");
        return WEXITSTATUS(status);
    }

    TemporaryFolder data;
    std::string output;
};

TEST_F(PlaythroughProgramTest, RefusesAMistakenCommandWithTheUsage) {
    EXPECT_EQ(run("--data saves --ads sometimes"), 2);
    EXPECT_THAT(output, HasSubstr("--ads takes always|failing|local, not sometimes"));
    EXPECT_THAT(output, HasSubstr("usage: build/playthrough --data DIR"));
    EXPECT_FALSE(Files::Exists(data.path / "saves"));
}

// Until the nut ring exists, the first day stops where it should begin.
TEST_F(PlaythroughProgramTest, AStuckRunNamesWhereItIsStuckAndSavesAPicture) {
    EXPECT_EQ(run("--data saves --shots shots --size 270x480"), 1);
    EXPECT_THAT(output, HasSubstr("Stuck on day 1 between screens"));
    EXPECT_THAT(output, HasSubstr("the last asset missed: scene \"Scenes/Levels/NutRing\""));
    EXPECT_THAT(output, HasSubstr("picture in shots/stuck.png"));
    const std::optional<std::string> png = Files::Read(data.path / "shots/stuck.png");
    ASSERT_TRUE(png);
    const Asset<Texture> picture =
        Texture::DecodePng(std::span(reinterpret_cast<const uint8_t*>(png->data()), png->size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(270, 480));
    EXPECT_TRUE(Files::Exists(data.path / "shots/0001-between-start.png"));
    EXPECT_TRUE(Files::Exists(data.path / "saves/prefs.json"));
}

}  // namespace
}  // namespace bauble::playthrough
