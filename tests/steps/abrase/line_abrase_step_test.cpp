/*
 * Plays the spoon grind by pointer and checks how the depth reached decides both the result and
 * the spoon's final shape. Begin has to come first, as it fills the handles that the other helpers
 * read; Grind then holds the pointer until a depth is met, and a tap on the done button ends the
 * step, by way of the fail window after too deep a grind. Depth is read from ReachedHeight, which
 * falls as the grind goes on, and shape from the mesh sequence's normalized time, which rises.
 */
#include "steps/abrase/line_abrase_step.h"

#include "content/workpieces/spoons.h"
#include "platform/render/camera.h"
#include "progression/hud/fail_window.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class LineAbraseStepTest : public ProgressionTest {
protected:
    LineAbraseStepTest() {
        OpenDay(3);
        RunFrames();
    }

    // A spoon as a cut leaves it, exact or not, and the step begun on it.
    void Begin(bool cutCorrect) {
        spoon = Instantiate(Assets::LoadTemplate(workpieces::SPOONS[2].key));
        const Ref<LineObjective> objective = spoon->Get<LineObjective>();
        objective->rightSide->Destroy();
        objective->IsCutCorrect = cutCorrect;
        player = objective->model->Get<MeshSequencePlayer>();
        // The mesh starts at the same time whatever `cutCorrect` is, so any difference in the
        // final shape comes from the flag alone.
        player->SetNormalizedTime(workpieces::CUT_EXACT_TIME);
        step = Instantiate(Assets::LoadTemplate("LineAbraseStep"))->Get<LineAbraseStep>();
        step->node->SetActive(true);
        step->SetTarget(spoon);
        run = step->StartRoutine(step->StartStep());
        // The tests tap the window's button and measure depth from TopHeight, so both must be
        // ready before Begin returns.
        ASSERT_TRUE(RunUntil([&] { return step->Window() && step->TopHeight() > 0; }, 3));
    }

    Vec2 OnSpoon() const {
        return Vec2(Camera::Main()->WorldToScreenPoint(step->objectiveWrap->TransformPoint({0, 0, -0.12f})));
    }

    // Holds the grinder down until `deepEnough`, then lets go.
    void Grind(const std::function<bool()>& deepEnough) {
        Press(OnSpoon());
        ASSERT_TRUE(RunUntil(deepEnough, 20));
        Release();
        RunFrames();
    }

    bool GuideIsGreen() const {
        return step->correctCutlineProjector->GetInChildren<MeshRenderer>()->materials[0]->MainColor().g >
               0.5f;
    }
    Ref<Node> DoneButton() const { return step->Window()->doneButton->node; }
    // The method hides the type of the same name inside this class, hence the qualified
    // `bauble::FailWindow`. It gives null when no such window is shown, so tests can use the
    // result as a condition.
    static Ref<Node> FailWindow() {
        for (Ref<bauble::FailWindow> each : Scenes::FindAll<bauble::FailWindow>()) {
            if (each->node->IsShown() && each->node->name.starts_with("UI_GrindFailWindow"))
                return each->node;
        }
        return nullptr;
    }

    Ref<Node> spoon;
    Ref<MeshSequencePlayer> player;
    Ref<LineAbraseStep> step;
    RoutineHandle run;
};

TEST_F(LineAbraseStepTest, GrindingIntoTheGreenBandShowsDoneAndEndsOnTheExactShape) {
    // A failed ASSERT in a helper returns only from that helper; the wrapper ends the test too,
    // before it uses a step that never got ready.
    ASSERT_NO_FATAL_FAILURE(Begin(true));
    // The grinder waits still over the spoon until it grinds.
    const float restZ = step->abraser->Position().z;
    RunSeconds(0.4f);
    EXPECT_EQ(step->abraser->Position().z, restZ);
    // Half the range lies on each side of the correct height. With a range of 0.02, `band` is 0.01
    // and the grind stops at 0.014 above, leaving 0.004 for the last frame to overshoot without
    // entering the band.
    const float band = step->correntPositionRange / 2;
    ASSERT_NO_FATAL_FAILURE(
        Grind([&] { return step->ReachedHeight() <= step->CorrectHeight() + 1.4f * band; }));
    EXPECT_FALSE(DoneButton()->IsShown()) << "above the band";
    EXPECT_FALSE(GuideIsGreen());
    // The animation follows the depth; going back over it changes nothing.
    const float ground = player->NormalizedTime();
    // `distanceToTime` is the height that makes one unit of time: 0.02 ground at 0.1 per unit adds
    // 0.2 to GRIND_TIME.
    EXPECT_NEAR(ground,
                workpieces::GRIND_TIME + (step->TopHeight() - step->ReachedHeight()) / step->distanceToTime,
                1e-3f);
    ASSERT_NO_FATAL_FAILURE(Grind([&] { return step->ReachedHeight() <= step->CorrectHeight(); }));
    EXPECT_TRUE(DoneButton()->IsShown());
    EXPECT_TRUE(GuideIsGreen());
    EXPECT_TRUE(step->IsPerfect());

    Tap(DoneButton());
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 2));
    EXPECT_FALSE(FailWindow());
    EXPECT_EQ(step->Score(), 1);
    // The grind stopped merely near the correct height, so exact equality shows that the ending
    // sets the time itself.
    EXPECT_EQ(player->NormalizedTime(), workpieces::GRIND_EXACT_TIME);
}

TEST_F(LineAbraseStepTest, AGrindBelowTheBandFailsWithTheFailWindowAndKeepsItsDepth) {
    ASSERT_NO_FATAL_FAILURE(Begin(true));
    // A full range below the correct height is twice the distance to the band's floor, well clear
    // of its edge.
    ASSERT_NO_FATAL_FAILURE(
        Grind([&] { return step->ReachedHeight() < step->CorrectHeight() - step->correntPositionRange; }));
    EXPECT_FALSE(step->IsPerfect());
    Tap(DoneButton());
    ASSERT_TRUE(RunUntil([&] { return bool(FailWindow()); }, 2));
    Tap(FailWindow()->Find("Card/Replay"));
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 2));
    EXPECT_FALSE(step->IsPerfect());
    EXPECT_EQ(step->Score(), 0);
    // Later times are deeper shapes, so a time past the exact one shows that the failed grind was
    // not snapped back.
    EXPECT_GT(player->NormalizedTime(), workpieces::GRIND_EXACT_TIME);
}

TEST_F(LineAbraseStepTest, APerfectGrindOfAWrongCutKeepsTheShapeOfItsDepth) {
    ASSERT_NO_FATAL_FAILURE(Begin(false));
    ASSERT_NO_FATAL_FAILURE(Grind([&] { return step->ReachedHeight() <= step->CorrectHeight(); }));
    const float ground = player->NormalizedTime();
    Tap(DoneButton());
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 2));
    EXPECT_TRUE(step->IsPerfect());
    EXPECT_EQ(player->NormalizedTime(), ground);
}

}  // namespace
}  // namespace bauble
