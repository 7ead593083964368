// The grind's players on the real step and its window.
#include "content/shell/sound.h"
#include "playthrough/player.h"
#include "steps/abrase/abrase_step.h"
#include "support/cut_nut.h"
#include "support/progression_test.h"

namespace bauble::playthrough {
namespace {

class GrindPlayersTest : public ProgressionTest, public Turn, public testing::WithParamInterface<int> {
protected:
    GrindPlayersTest() : players(Players::Make()) {
        // The parameter is in frames per second: 20 makes a frame 0.05 seconds long, 144 about
        // 0.007.
        frameSeconds = 1.f / GetParam();
        SoundFacade();
        RunFrames();
    }

    const Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override { return LevelManager::Instance()->currentLevel; }
    void Wait(float seconds) override { finger.Wait(seconds); }
    void WaitFor(std::string) override {}

    // Lets the players play the step to its end; false when they could not.
    bool PlayToTheEnd(Ref<AbraseStep> step) {
        const RoutineHandle routine = step->StartRoutine(step->StartStep());
        // The limit on turns turns a stuck step into a false result instead of an endless loop.
        for (int turn = 0; turn < 5000 && routine.IsRunning(); ++turn) {
            // Takes the first player in the list's order that finds something to do, so one player
            // at most acts in a turn and earlier ones go first.
            const auto playing =
                std::ranges::find_if(players, [](const auto& each) { return bool(each.player->Find()); });
            const int before = finger.Frames();
            if (playing != players.end()) {
                played.insert(std::string(playing->player->Name()));
                playing->player->Play(*this, playing->player->Find());
            }
            // A turn with no player, or one whose player ran no frames, would leave the routine
            // where it was; this wait lets the game go on. Turns that already ran frames get no
            // extra wait.
            if (finger.Frames() == before) finger.Wait(0);
        }
        return !routine.IsRunning();
    }

    Options options;
    Finger finger{[this] { RunFrames(); }, frameSeconds};
    std::vector<RankedPlayer> players;
    std::set<std::string> played;
};

TEST_P(GrindPlayersTest, ThePlayersGrindIntoThePerfectBandAndPressDone) {
    for (int level : {0, 4}) {
        SCOPED_TRACE(level);
        // Misses are for the cuts: the grind is always played true.
        options.miss = 2;
        LoadMain(level);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        const Ref<NutObjective> nut = CutNut();
        const Ref<AbraseStep> step = Instantiate(Assets::LoadTemplate("AbraseStep"))->Get<AbraseStep>();
        // The step is made active and given its nut before PlayToTheEnd starts its routine.
        step->node->SetActive(true);
        step->SetTarget(nut->node);
        // Without this, names recorded on level 0 would satisfy the checks for level 4.
        played.clear();
        ASSERT_TRUE(PlayToTheEnd(step));
        EXPECT_TRUE(step->IsPerfect());
        // A finished routine does not show who played it, so both the step's player and the
        // window's must have had a turn.
        EXPECT_TRUE(played.contains("grind step"));
        EXPECT_TRUE(played.contains("grind window"));
    }
}

// Each rate runs both levels, which makes four grinds in all.
INSTANTIATE_TEST_SUITE_P(FrameRates, GrindPlayersTest, testing::Values(20, 144));

}  // namespace
}  // namespace bauble::playthrough
