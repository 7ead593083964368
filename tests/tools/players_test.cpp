// The players one by one, on the real windows of "Main".
#include "content/shell/sound.h"
#include "playthrough/player.h"
#include "progression/customers/customer_window.h"
#include "progression/flow/choose_mechanic_window.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/cut/cut_step.h"
#include "support/progression_test.h"

namespace bauble::playthrough {
namespace {

// The fixture is itself the Turn that it hands to each player, so whatever a player asks for
// during Play comes back to the overrides below and acts on the same game that the test steps.
class PlayersTest : public ProgressionTest, public Turn {
protected:
    // Both level scenes are registered as a single node that bears the scene's path as its name.
    // That lets a test tell which level was loaded without any level content.
    PlayersTest() : players(Players::Make()) {
        SoundFacade();
        RunFrames();
        for (const char* scene : {"Scenes/Levels/NutRing", "Scenes/CreateJewel/CreateJewel"})
            Assets::AddScene(scene, [scene] { Node::Create(scene); });
    }

    // Works only because the constructor names each scene's root node after the scene.
    static bool Playing(const char* level) { return bool(Scenes::FindNode(level)); }

    // Returned by reference to the fixture's own options, so a test may change a setting between
    // two turns and the next Play sees it.
    const Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override { return LevelManager::Instance()->currentLevel; }
    void Wait(float seconds) override { finger.Wait(seconds); }
    // Nothing waits here. The last text is only kept, to be printed when a step has not finished.
    void WaitFor(std::string what) override { waitingFor = std::move(what); }

    // The player that the playthrough would let play, by name; empty for none.
    std::string Showing() { return Playing() ? std::string(Playing()->player->Name()) : ""; }
    // The first player in the order of Players::Make() whose Find gives something wins, so an
    // earlier one hides those after it. The pointer leads into the players vector and holds as
    // long as that is unchanged.
    const RankedPlayer* Playing() {
        for (const RankedPlayer& each : players) {
            if (each.player->Find()) return &each;
        }
        return nullptr;
    }
    // Lets the player that shows play once.
    void PlayOnce() {
        // A failed assertion leaves only this helper and not the test, so a loop that calls it
        // keeps turning until its own limit.
        const RankedPlayer* playing = Playing();
        ASSERT_TRUE(playing);
        playing->player->Play(*this, playing->player->Find());
        RunFrames();
    }

    Options options;
    Finger finger{[this] { RunFrames(); }, frameSeconds};
    std::vector<RankedPlayer> players;
    std::string waitingFor;
};

TEST_F(PlayersTest, TheSettingsAreClosedBeforeTheCounterIsPlayedAndTheChoiceTakesWhatIsUnlocked) {
    LoadMain(1);
    RunSeconds(1);
    EXPECT_EQ(Showing(), "customer window");
    const Ref<Node> counter = UIManager::Instance()->GetMainWindow()->node;
    // The counter stays open beneath the settings, so the next check shows that the settings are
    // ranked before it.
    ASSERT_TRUE(finger.Tap(counter->Find("Gear")));
    EXPECT_EQ(Showing(), "settings");
    PlayOnce();
    EXPECT_FALSE(counter->Find("Settings")->IsActiveSelf());

    EXPECT_EQ(Showing(), "customer window");
    PlayOnce();
    RunSeconds(0.5f);
    ASSERT_EQ(Showing(), "mechanic choice");
    // The spoon is asked for, but not yet unlocked.
    options.mechanic = MechanicType::Spoon;
    PlayOnce();
    EXPECT_TRUE(Playing("Scenes/Levels/NutRing"));
}

TEST_F(PlayersTest, ABottleWhoseAdFailsGivesWayToAnotherMechanic) {
    // The first turn is the counter's, the second picks the bottle and asks for its ad, and the
    // third has to choose again after the failure.
    sdk.SetAds(ScriptedSdk::Ads::Failing);
    options.mechanic = MechanicType::Bottle;
    LoadMain(8);
    RunSeconds(1);
    PlayOnce();
    ASSERT_TRUE(RunUntil([&] { return Showing() == "mechanic choice"; }, 2));
    PlayOnce();
    EXPECT_THAT(sdk.History(), testing::Contains("rewarded TryGlass"));
    // The second choice is made only once input is free again after the failed ad.
    ASSERT_TRUE(RunUntil([&] { return !Input::IsBlocked(); }, 2));
    PlayOnce();
    RunFrames(2);
    // The scene that the bottle would have led to.
    EXPECT_FALSE(Playing("Scenes/CreateJewel/CreateJewel"));
    EXPECT_TRUE(Playing("Scenes/Levels/NutRing"));
}

TEST_F(PlayersTest, TheCutIsMissedAsOftenAsAskedFromTheSecondDayAndThenCutPerfectly) {
    options.miss = 1;
    LoadMain(0);
    // Levels count from 0, so 1 is the second day, the first on which a miss is allowed.
    LevelManager::Instance()->SetLevel(1);
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    RunFrames();
    Ref<Node> nut = Instantiate(Assets::LoadTemplate("Nut_Brass"));
    std::vector<std::string> shown;
    // Each try is a fresh step, the second on the copy that the first kept of the nut as it came.
    for (const bool perfect : {false, true}) {
        const Ref<CutStep> step = Instantiate(Assets::LoadTemplate("CutStep"))->Get<CutStep>();
        step->node->SetActive(true);
        step->SetTarget(nut);
        const RoutineHandle run = step->StartRoutine(step->StartStep());
        // The limit turns a step that never ends into a failed check instead of a test that hangs.
        for (int turns = 0; run.IsRunning() && turns < 2000; ++turns) {
            const std::string name = Showing();
            // Adds a name only when it differs from the last, so many turns on one window leave
            // one entry.
            if (shown.empty() || shown.back() != name) shown.push_back(name);
            PlayOnce();
        }
        EXPECT_FALSE(run.IsRunning()) << waitingFor;
        EXPECT_EQ(step->IsPerfect(), perfect);
        EXPECT_EQ(nut->GetAllInChildren<PaintableTexture>().size(), 1u);
        // The copy is taken and detached before the step's node is destroyed, since a child would
        // go with its parent.
        nut = step->ClonedTarget();
        nut->SetParent(nullptr);
        nut->SetActive(true);
        step->node->Destroy();
        RunFrames();
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({"cut window", "cut fail window"}));
}

// After the monkey, a step may come to its player with the nut's slide already over, waiting for a tap.
TEST_F(PlayersTest, ACutWhoseSlideRanItsCourseBeforeThePlayerCameIsStillCut) {
    LoadMain(0);
    LevelManager::Instance()->SetLevel(2);
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    RunFrames();
    const Ref<CutStep> step = Instantiate(Assets::LoadTemplate("CutStep"))->Get<CutStep>();
    step->node->SetActive(true);
    step->SetTarget(Instantiate(Assets::LoadTemplate("Nut_Brass")));
    const RoutineHandle run = step->StartRoutine(step->StartStep());
    // Waiting for the slide to start comes first: the nut is also still before it, and the second
    // wait alone could pass at once.
    ASSERT_TRUE(RunUntil([&] { return step->cuttable->IsMoving(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !step->cuttable->IsMoving(); }, 10));

    for (int turns = 0; run.IsRunning() && turns < 3000; ++turns) PlayOnce();
    EXPECT_FALSE(run.IsRunning()) << waitingFor;
}

}  // namespace
}  // namespace bauble::playthrough
