#include "steps/choice/choice_test_support.h"
#include "steps/choice/choose_color_paint_step.h"
#include "steps/choice/choose_color_paint_window.h"
#include "steps/choice/choose_decoration_step.h"
#include "steps/choice/choose_decoration_window.h"
#include "support/pictures.h"

namespace bauble {
namespace {

// Holds what both choices share. Window is a template parameter because each choice opens a window
// of its own type, and the caller supplies the checks and the button for it.
class BranchChoiceTest : public ChoiceTest {
protected:
    // A workpiece resting where the step before left it.
    static Ref<Node> Workpiece() {
        // Placed away from the origin, where the choice's slot is, so that arriving in the slot is
        // a real move.
        Ref<Node> piece = Node::Create("Workpiece");
        piece->SetPosition({0.1f, 0.5f, 0});
        return piece;
    }

    // Runs the choice on a workpiece, lets `look` see its window, taps the button that `pick` gives and
    // plays the step chosen through to its end.
    template <class Window>
    void PlayBranch(Ref<AbstractStep> choice, Ref<StandInStep> chosen, Ref<StandInStep> other,
                    const std::function<void(Ref<Window>)>& look,
                    const std::function<Ref<Node>(Ref<Window>)>& pick) {
        const Ref<Node> piece = Workpiece();
        const RoutineHandle running = Run(choice, piece);
        // Time for the window to open and the workpiece to glide into the choice's slot before
        // look checks them.
        RunSeconds(1);
        const Ref<Window> window = Scenes::Find<Window>();
        look(window);
        EXPECT_FALSE(other->started);
        Tap(pick(window));
        RunFrames(2);
        // The window has to be gone by the time the chosen step runs; its Ref then tests false.
        EXPECT_FALSE(window);
        ASSERT_TRUE(chosen->started);
        EXPECT_TRUE(chosen->node->IsActive());
        EXPECT_FALSE(other->started);
        EXPECT_TRUE(chosen->target == piece);
        EXPECT_TRUE(piece->Parent() == chosen->slot);
        // The choice stays running for as long as the step it started, so whoever waits on the
        // choice waits for the branch too.
        EXPECT_TRUE(running.IsRunning());

        chosen->finish = true;
        RunFrames(2);
        EXPECT_FALSE(running.IsRunning());
        EXPECT_FALSE(chosen->node->IsActive());
        // After the branch ends, the choice still answers with the same workpiece, ready for a
        // following step. The choice itself scores nothing.
        EXPECT_TRUE(choice->Target() == piece);
        EXPECT_EQ(choice->Score(), 0);
    }

    // Taps the point on screen at the origin of the button's own rect, instead of handing the node
    // to Tap.
    void TapLocked(Ref<Node> button) { Tap(UiRect::Of(button)->LocalToScreen({})); }
};

class PaintChoiceTest : public BranchChoiceTest {
protected:
    // Fills the three fields, so it has to run before PlayBranch is given them. The level is one
    // less than the day.
    void Open(int level) {
        OpenHud(level);
        const PaintChoice made = AddPaintChoice();
        choice = made.choice;
        spray = made.spray;
        marble = made.marble;
    }

    Ref<ChooseColorPaintStep> choice;
    Ref<StandInStep> spray;
    Ref<StandInStep> marble;
};

// Day 4 has the spray; the marble comes on day 7.
TEST_F(PaintChoiceTest, TheSprayIsChosenWhileTheMarbleIsLockedAndItsStepRunsToItsEnd) {
    StartPictures();
    Open(3);
    PlayBranch<ChooseColorPaintWindow>(
        choice, spray, marble,
        [&](Ref<ChooseColorPaintWindow> window) {
            TakePicture("paint_choice");
            EXPECT_EQ(window->marbleButton->unlockTitle->text, "DAY 7");
            EXPECT_TRUE(window->marbleButton->unlockGO->IsActive());
            EXPECT_FALSE(window->sprayButton->unlockGO->IsActive());
            // The tap on the locked marble must leave the window open as well, since PlayBranch
            // goes on to tap the spray in it.
            TapLocked(window->marbleButton->node);
            RunFrames(2);
            EXPECT_FALSE(marble->started);
        },
        [](Ref<ChooseColorPaintWindow> window) { return window->sprayButton->node; });
    EXPECT_THAT(MiniLevels(),
                testing::ElementsAre("miniLevelStarted Spray Nut", "miniLevelCompleted Spray Nut"));
}

TEST_F(PaintChoiceTest, TheMarbleRunsOnceItIsUnlocked) {
    Open(6);
    PlayBranch<ChooseColorPaintWindow>(
        choice, marble, spray, [](Ref<ChooseColorPaintWindow>) {},
        [](Ref<ChooseColorPaintWindow> window) { return window->marbleButton->node; });
    EXPECT_THAT(MiniLevels(), testing::ElementsAre("miniLevelStarted Marble", "miniLevelCompleted Marble"));
}

// Day 5 has the decoration; the holder comes on day 9, and both are open from then on.
TEST_F(BranchChoiceTest, ALockedHolderShowsItsDayAndIgnoresTapsAndEachOpenBranchRunsItsStep) {
    StartPictures();
    // Level 4 is day 5, with the holder still locked. Level 8 is day 9, the first with both open,
    // and is played twice to take each branch once.
    const struct {
        int level;
        bool holderOpen;
        bool picksHolder;
    } days[] = {{4, false, false}, {8, true, true}, {8, true, false}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.level);
        OpenHud(day.level);
        const DecorationChoice made = AddDecorationChoice();
        const Ref<ChooseDecorationStep> choice = made.choice;
        const Ref<StandInStep> holder = made.holder, decoration = made.decoration;

        PlayBranch<ChooseDecorationWindow>(
            choice, day.picksHolder ? holder : decoration, day.picksHolder ? decoration : holder,
            [&](Ref<ChooseDecorationWindow> window) {
                // The workpiece has glided into the slot.
                EXPECT_THAT(choice->Target()->Position(), IsNear(Vec3(0), 1e-4f));
                // The lock and the holder's animation exclude each other: one shows exactly when
                // the other does not.
                EXPECT_EQ(window->holderLockIcon->IsActive(), !day.holderOpen);
                EXPECT_EQ(window->m_holderAni->IsActive(), day.holderOpen);
                EXPECT_EQ(window->holderUnlockDay->text, "DAY 9");
                EXPECT_FALSE(window->decorationLockIcon->IsActive());
                if (day.holderOpen) return;
                TakePicture("decoration_choice");
                TapLocked(window->holderButton->node);
                RunFrames(2);
                EXPECT_FALSE(holder->started);
            },
            [&](Ref<ChooseDecorationWindow> window) {
                return day.picksHolder ? window->holderButton->node : window->decorationButton->node;
            });
    }
}

}  // namespace
}  // namespace bauble
