// The players of the choices inside a level, on the real windows.
#include "playthrough/player.h"
#include "steps/choice/choice_test_support.h"
#include "steps/choice/choose_color_paint_step.h"
#include "steps/choice/choose_decoration_step.h"
#include "steps/choice/choose_objective_step.h"

namespace bauble::playthrough {
namespace {

// The fixture is itself the Turn handed to each player, so players reach the test's options,
// finger and level through it, and the frames they spend run the test's own game.
class ChoicePlayersTest : public ChoiceTest, public Turn {
protected:
    const Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override { return LevelManager::Instance()->currentLevel; }
    void Wait(float seconds) override { finger.Wait(seconds); }
    // Kept only so that a player who gets stuck can be reported with what it last waited for.
    void WaitFor(std::string what) override { waitingFor = std::move(what); }

    // Lets the player of that name play while its screen shows, as the playthrough does.
    void PlayWhileShown(std::string_view name) {
        for (const RankedPlayer& each : players) {
            if (each.player->Name() != name) continue;
            // Find is asked anew before each turn, since the last one may have closed the screen.
            // A player who finds nothing at first takes no turn and passes here, so the tests
            // check the outcome themselves.
            for (int turns = 0; turns < 100 && each.player->Find(); ++turns) {
                each.player->Play(*this, each.player->Find());
                RunFrames();
            }
            EXPECT_FALSE(each.player->Find()) << name << " waits for " << waitingFor;
            return;
        }
        ADD_FAILURE() << "No player named " << name;
    }

    Options options;
    Finger finger{[this] { RunFrames(); }, frameSeconds};
    std::vector<RankedPlayer> players = Players::Make();
    std::string waitingFor;
};

TEST_F(ChoicePlayersTest, TheNutChoiceIsPlayedToItsEndWithAnUnlockedNut) {
    OpenHud(0);
    const Ref<ChooseObjectiveStep> step =
        Instantiate(Assets::LoadTemplate("ChooseObjectiveStep"))->Get<ChooseObjectiveStep>();
    const RoutineHandle choice = Run(step);
    // Gives the choice time to show its screen, without which the player would find nothing to
    // play.
    RunSeconds(0.5f);
    PlayWhileShown("workpiece choice");
    RunFrames();
    EXPECT_FALSE(choice.IsRunning());
    EXPECT_TRUE(
        State().GetGameItem(GameItemType::Nut, step->Target()->Get<NutObjective>()->nutId)->IsUnlocked);
}

TEST_F(ChoicePlayersTest, TheBranchAskedForIsTakenWhenUnlockedAndOtherwiseOneThatIs) {
    const struct {
        int level;
        const char* paint;
        // Marble is taken when asked for on level 6 but not on level 3. With no wish, level 6
        // gives spray and level 7 marble.
        bool marbleRuns;
    } days[] = {{6, "marble", true}, {3, "marble", false}, {6, "", false}, {7, "", true}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.level);
        OpenHud(day.level);
        options.paint = day.paint;
        const auto [choice, spray, marble] = AddPaintChoice();
        const RoutineHandle running = Run(choice, Node::Create("Workpiece"));
        RunSeconds(0.5f);
        PlayWhileShown("paint choice");
        RunFrames();
        EXPECT_EQ(marble->started, day.marbleRuns);
        // Exactly one branch may start, so spray is expected wherever marble is not.
        EXPECT_EQ(spray->started, !day.marbleRuns);
        // Ends this row's routine before the next row opens its own HUD and choice.
        running.Stop();
    }

    OpenHud(4);
    // The holder is asked for on level 4, yet the decoration must run: the fallback, checked for
    // the finish.
    options.finish = "holder";
    const auto [choice, holder, decoration] = AddDecorationChoice();
    Run(choice, Node::Create("Workpiece"));
    RunSeconds(0.5f);
    PlayWhileShown("finish choice");
    RunFrames();
    EXPECT_TRUE(decoration->started);
    EXPECT_FALSE(holder->started);
}

}  // namespace
}  // namespace bauble::playthrough
