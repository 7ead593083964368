/*
 * Runs a real cut step from its template inside the level's HUD: the carrier slides a spoon
 * towards the blade, a press on the saw stops it, and holding the press saws through. The fixture
 * loads the scene and window, and its helper plays one cut from start to answered fail window,
 * leaving what it saw in members for the test to check. One test covers where the stop counts as
 * perfect, one covers sawing in several strokes, and one covers how the green guide lines up with
 * the blade on the screen. Each runs at a low and a high frame rate.
 */
#include "steps/cut/line_cut_step.h"

#include "content/shell/sound.h"
#include "content/workpieces/spoons.h"
#include "platform/animation/mesh_sequence_player.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "progression/hud/fail_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class LineCutStepTest : public ProgressionTest, public testing::WithParamInterface<int> {
protected:
    LineCutStepTest() {
        // The parameter is frames per second: 20 gives steps of 0.05 s, 144 about 0.007 s. The
        // longer step moves the carrier further between two checks, so stops land less exactly.
        frameSeconds = 1.f / float(GetParam());
        StartPictures();
        SoundFacade();
        RunFrames();
        // The first day's "Main" leads to no customer.
        LoadMain(0);
        LevelManager::Instance()->SetLevel(3);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        RunFrames();
    }

    // How far the carrier has still to go to the cut; negative once past it.
    float ToGo() const { return step->objectiveWrap->Position().z - step->objectiveCutPosition.z; }
    // Reads the green channel alone, so the guide's other colour has to keep its green at or below
    // half.
    bool GuideIsGreen() const { return step->correctLineProjector->material->MainColor().g > 0.5f; }

    // Cuts a fresh spoon with a press once the carrier has `stopAt` to go, and answers a fail window.
    void Cut(float stopAt) {
        step = Instantiate(Assets::LoadTemplate("CutLineStep"))->Get<LineCutStep>();
        spoon = Instantiate(Assets::LoadTemplate(workpieces::SPOONS[1].key));
        step->node->SetActive(true);
        step->SetTarget(spoon);
        const RoutineHandle run = step->StartRoutine(step->StartStep());
        // The asserts here leave only this helper when they fail, so a caller has to wrap the call
        // to stop as well.
        ASSERT_TRUE(RunUntil([&] { return step->IsSliding(); }, 2));
        // The carrier moves along -z, so the distance falls through zero. The wait ends on the
        // first check at or past `stopAt`, which may overshoot by up to a frame's travel.
        ASSERT_TRUE(RunUntil([&] { return ToGo() <= stopAt; }, 6));
        // Colour and place are read before the press, because the press ends the slide.
        greenAtPress = GuideIsGreen();
        stoppedAt = step->objectiveWrap->Position().z;
        Press(Vec2(Camera::Main()->WorldToScreenPoint(step->cutter->node->Position())));
        ASSERT_TRUE(RunUntil([&] { return step->IsStepFinished(); }, 4));
        Release();
        const auto failWindow = [] {
            for (Ref<FailWindow> each : Scenes::FindAll<FailWindow>()) {
                // Matched by prefix, so whatever follows it in the node's name doesn't matter.
                if (each->node->IsShown() && each->node->name.starts_with("UI_CutFailWindow"))
                    return each->node;
            }
            // Both returns must have the same type for the lambda's return type to be deduced, so
            // a plain nullptr would not compile here.
            return Ref<Node>();
        };
        // A perfect cut lets the routine end by itself, while a failed one holds it open behind
        // the window. Waiting for either avoids a timeout in both cases.
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning() || failWindow(); }, 4));
        sawFailWindow = bool(failWindow());
        if (sawFailWindow) Tap(failWindow()->Find("Card/Replay"));
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 2));
    }

    Ref<LineCutStep> step;
    Ref<Node> spoon;
    bool greenAtPress = false, sawFailWindow = false;
    float stoppedAt = 0;
};

TEST_P(LineCutStepTest, AStopWhileTheGuideIsGreenIsPerfectAndSnapsToTheExactCutAndAnyOtherFails) {
    struct Case {
        float stopAt;
        bool perfect;
    };
    // A centimetre either side of the blade is close enough.
    for (const Case& c : {Case{0, true}, Case{0.008f, true}, Case{-0.0085f, true}, Case{0.0115f, false},
                          Case{-0.012f, false}}) {
        SCOPED_TRACE(c.stopAt);
        ASSERT_NO_FATAL_FAILURE(Cut(c.stopAt));
        EXPECT_EQ(step->IsPerfect(), c.perfect);
        EXPECT_EQ(greenAtPress, c.perfect);
        EXPECT_EQ(sawFailWindow, !c.perfect);
        const Ref<LineObjective> objective = spoon->Get<LineObjective>();
        EXPECT_EQ(objective->IsCutCorrect, c.perfect);
        // The spoon stopped where it was pressed, and shows the cut of that place unless it was perfect.
        const float travel = step->objectiveMoveStartPosition.z - stoppedAt;
        // A miss shows the sequence at the share of the way travelled: a travel of half
        // `distanceToTime` gives 0.5. A perfect stop shows the fixed exact time wherever in the
        // tolerance it was made.
        const float expected = c.perfect ? workpieces::CUT_EXACT_TIME : travel / step->distanceToTime;
        EXPECT_NEAR(objective->model->Get<MeshSequencePlayer>()->NormalizedTime(), expected, 0.02f);
        // The cut-off part went its own way along -z and dropped off the board, at the frame of the cut.
        EXPECT_NE(objective->rightSide->Parent(), spoon);
        EXPECT_LT(objective->rightSide->Position().z, stoppedAt - 0.001f);
        const Bounds dropped = objective->rightSide->GetInChildren<MeshRenderer>(Search::All)->WorldBounds();
        EXPECT_LT(dropped.Center().y, step->objectiveCutPosition.y - 0.01f);
        // Unlike the model, the cut-off part isn't snapped: it keeps the frame of the real stop
        // even when the cut is perfect.
        EXPECT_NEAR(objective->rightSide->Get<MeshSequencePlayer>()->NormalizedTime(),
                    travel / step->distanceToTime, 0.02f);
        // The next case builds its own step and spoon, so these go first and the frames let the
        // scene settle.
        step->node->Destroy();
        spoon->Destroy();
        RunFrames();
    }
}

TEST_P(LineCutStepTest, LiftingTheFingerSendsTheSawBackUpAndTheNextPressSawsOnFromTheProgressMade) {
    step = Instantiate(Assets::LoadTemplate("CutLineStep"))->Get<LineCutStep>();
    spoon = Instantiate(Assets::LoadTemplate(workpieces::SPOONS[0].key));
    step->node->SetActive(true);
    step->SetTarget(spoon);
    const RoutineHandle run = step->StartRoutine(step->StartStep());
    // The accepted stretch is 0.002 wide and a frame has to fall inside it. At 20 frames per
    // second that is certain only while the carrier moves slower than 0.04 per second.
    ASSERT_TRUE(RunUntil([&] { return step->IsSliding() && std::abs(ToGo()) < 0.001f; }, 6));
    const Ref<LineCutter> saw = step->cutter;
    const float rest = saw->node->Position().y;
    // Worked out once with the saw at rest and used for each press, so the saw must be back up
    // before the next one.
    const Vec2 onSaw(Camera::Main()->WorldToScreenPoint(saw->node->Position()));
    EXPECT_TRUE(GuideIsGreen());
    if (GetParam() == 20) TakePicture("spoon-cut-guide-green");
    for (int stroke = 0; stroke < 2; ++stroke) {
        Press(onSaw);
        const float before = saw->CutProgress();
        // Each stroke adds more than 0.3 to the progress, measured from where the last one ended,
        // and two of them must still leave the spoon uncut.
        ASSERT_TRUE(RunUntil([&] { return saw->CutProgress() > before + 0.3f; }, 4));
        Release();
        const float made = saw->CutProgress();
        ASSERT_TRUE(RunUntil([&] { return saw->node->Position().y >= rest - 1e-5f; }, 2));
        EXPECT_GE(saw->CutProgress(), made);
        EXPECT_FALSE(saw->IsCutted());
        EXPECT_FALSE(step->IsSliding()) << "the spoon stops at the first press";
    }
    Press(onSaw);
    ASSERT_TRUE(RunUntil([&] { return step->IsStepFinished(); }, 3));
    Release();
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 3));
    EXPECT_TRUE(step->IsPerfect());
}

TEST_P(LineCutStepTest, FromTheStepsCameraTheGuideIsGreenForAsLongBeforeTheRestingBladeAsAfterIt) {
    step = Instantiate(Assets::LoadTemplate("CutLineStep"))->Get<LineCutStep>();
    spoon = Instantiate(Assets::LoadTemplate(workpieces::SPOONS[1].key));
    step->node->SetActive(true);
    step->SetTarget(spoon);
    step->StartRoutine(step->StartStep());
    ASSERT_TRUE(RunUntil([&] { return step->IsSliding() && ToGo() <= 0; }, 6));
    RunFrames();
    const Ref<Camera> camera = Camera::Main();
    const auto onScreen = [&](Vec3 world) { return Vec2(camera->WorldToScreenPoint(world)); };
    // The mark on the top of the handle, and where the blade's edge, resting above it, seems to cross it.
    const float top = step->objectiveCutPosition.y + workpieces::THICKNESS + workpieces::PATTERN_HEIGHT;
    const Vec3 saw = step->cutter->node->Position();
    const float guideZ = step->correctLineProjector->node->Position().z;
    const Vec2 mark = onScreen({saw.x, top, guideZ});
    const Vec2 near = onScreen(saw - Vec3(0.1f, 0, 0)), far = onScreen(saw + Vec3(0.1f, 0, 0));
    // The blade's edge runs along x, and the point wanted is the one at the mark's height on the
    // screen. With near.y 100, far.y 300 and mark.y 150 the share is 0.25, a quarter of the way
    // from near to far. The two heights must differ.
    const Vec2 blade = glm::mix(near, far, (mark.y - near.y) / (far.y - near.y));
    // The tolerance on the screen, along the handle's way.
    const float tolerance = glm::distance(mark, onScreen({saw.x, top, guideZ - step->correntPositionRange}));
    // Both sides are in pixels: with a tolerance of 40 the blade may seem at most 10 off the mark,
    // which keeps the green about even before and after it.
    EXPECT_LT(std::abs(blade.x - mark.x), 0.25f * tolerance)
        << "the blade seems " << blade.x - mark.x << " pixels off the mark, the tolerance is " << tolerance;
    EXPECT_GT(tolerance, 20) << "the green lasts long enough to be seen coming";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LineCutStepTest, testing::Values(20, 144));

}  // namespace
}  // namespace bauble
