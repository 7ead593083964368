// The grind played by pointer on a nut as the cut leaves it, with the level's HUD.
#include "steps/abrase/abrase_step.h"
#include "content/shell/sound.h"
#include "content/tools/tools.h"
#include "content/workpieces/nuts.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "progression/hud/fail_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "support/cut_nut.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using workpieces::CUT_OFFSET;
using workpieces::RING_RADIUS;

float OutsideRadius(const Mesh& mesh) {
    float radius = 0;
    for (const Vec3& vertex : mesh.Data().vertices) radius = std::max(radius, glm::length(Vec2(vertex)));
    return radius;
}

class AbraseStepTest : public ProgressionTest, public testing::WithParamInterface<int> {
protected:
    AbraseStepTest() {
        frameSeconds = 1.f / GetParam();
        SoundFacade();
        RunFrames();
    }

    // Opens the level's HUD and starts the step on a fresh cut nut.
    void StartStep(int level, bool isRetry = false) {
        LoadMain(level);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        nut = CutNut();
        step = Instantiate(Assets::LoadTemplate("AbraseStep"))->Get<AbraseStep>();
        step->IsRetry = isRetry;
        step->node->SetActive(true);
        step->SetTarget(nut->node);
        routine = step->StartRoutine(step->StartStep());
        int frames = 0;
        ASSERT_TRUE(RunUntil([&] { return ++frames, bool(step->Window()); }, 3));
        secondsToWindow = frames * frameSeconds;
        RunSeconds(0.2f);
    }

    // On the scene, clear of the windows.
    static Vec2 Scene() { return {0.5f * Screen::Width(), 0.3f * Screen::Height()}; }

    // Holds the finger down on the scene until the grinder has reached `depth`, or the step has ended, and
    // lifts it unless asked not to.
    void GrindTo(float depth, bool lift = true) {
        if (!Input::PointerHeld()) Press(Scene());
        (void)RunUntil([&] { return !routine.IsRunning() || step->CurrentOffset() <= depth; }, 20);
        heardGrinding = heardGrinding || SoundManager::Instance->IsPlayingSFX("auto_grind");
        if (lift && Input::PointerHeld()) Release();
    }

    float Dirt() const { return nut->GetMaterial()->GetFloat("_DirtyOpaque"); }

    Ref<NutObjective> nut;
    Ref<AbraseStep> step;
    RoutineHandle routine;
    bool heardGrinding = false;
    float secondsToWindow = 0;
};

TEST_P(AbraseStepTest, OnTheFirstDayTheGrindStopsItselfInsideThePerfectBandAndTakesTheRingsShape) {
    StartPictures();
    StartStep(0);
    TakePicture(fmt::format("grind_start_{}fps", GetParam()));
    EXPECT_FALSE(step->Window()->doneButton->node->IsActive());
    EXPECT_FLOAT_EQ(step->FinalRingRadius(), RING_RADIUS);

    GrindTo(RING_RADIUS + 0.006f, false);
    TakePicture(fmt::format("grind_middle_{}fps", GetParam()));
    Release();
    ASSERT_TRUE(routine.IsRunning());
    EXPECT_GT(step->AbraseProgress(), 0);
    EXPECT_LT(step->AbraseProgress(), 1);
    EXPECT_FALSE(step->Window()->doneButton->node->IsActive());
    // The outside is pressed round to the grinder, and the stain comes off as it goes.
    EXPECT_NEAR(OutsideRadius(*nut->GetMesh()), step->CurrentOffset(), 0.003f);
    EXPECT_LT(Dirt(), 0.9f);

    GrindTo(0);
    EXPECT_TRUE(heardGrinding);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 1));
    EXPECT_TRUE(step->IsPerfect());
    EXPECT_EQ(step->Score(), 1);
    EXPECT_GE(step->CurrentOffset(), RING_RADIUS);
    EXPECT_LT(step->CurrentOffset(), RING_RADIUS + 0.0009f);
    EXPECT_FALSE(Scenes::Find<FailWindow>());
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("auto_grind"));

    // Vertex for vertex the final ring, stretched along the axis to the width that the cuts left; clean.
    const MeshData& ring =
        Assets::LoadTemplate(workpieces::FINAL_RING)->GetInChildren<MeshRenderer>(Search::All)->mesh->Data();
    const MeshData& ground = nut->GetMesh()->Data();
    ASSERT_EQ(ground.vertices.size(), ring.vertices.size());
    for (size_t i = 0; i < ring.vertices.size(); i += 97) {
        EXPECT_THAT(Vec2(ground.vertices[i]), IsNear(Vec2(ring.vertices[i]), 1e-5f)) << i;
    }
    EXPECT_NEAR(nut->GetMesh()->GetBounds().Size().z, 2 * (CUT_OFFSET - 0.001f), 1e-5f);
    EXPECT_EQ(Dirt(), 0);
    EXPECT_FALSE(step->marchingAnts->IsChildOf(nut->node));
    const auto collider = nut->model->Get<MeshCollider>();
    EXPECT_EQ(collider->Triangles()->vertices.front(), ground.vertices.front());
    RunFrames();
    TakePicture(fmt::format("grind_end_{}fps", GetParam()));
}

TEST_P(AbraseStepTest, LaterDaysEndWithDoneAndGrindingPastTheRingFailsWithTheFailWindow) {
    const struct {
        float depth;
        bool perfect;
    } grinds[] = {
        {RING_RADIUS + 0.002f, true},
        {RING_RADIUS - 0.0015f, false},
    };
    for (const auto& grind : grinds) {
        SCOPED_TRACE(grind.depth);
        StartStep(4);
        GrindTo(grind.depth);
        EXPECT_TRUE(heardGrinding);
        RunSeconds(1);
        EXPECT_TRUE(routine.IsRunning());
        EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("auto_grind"));
        // A press on the done button leaves the grinder where it is.
        const float rest = step->abrader->Position().y;
        Press(step->Window()->doneButton->node);
        RunSeconds(0.5f);
        EXPECT_EQ(step->abrader->Position().y, rest);
        Release();
        const Ref<FailWindow> fail = Scenes::Find<FailWindow>();
        EXPECT_EQ(bool(fail), !grind.perfect);
        if (fail) {
            EXPECT_TRUE(routine.IsRunning());
            if (GetParam() == 144) {
                StartPictures();
                TakePicture("grind_fail");
            }
            Tap(fail->node->Find("Card/Replay"));
        }
        ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 2));
        EXPECT_EQ(step->IsPerfect(), grind.perfect);
        EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("auto_grind"));
        // A failed grind keeps what was ground, short of the ring's shape.
        if (!grind.perfect) {
            EXPECT_NEAR(OutsideRadius(*nut->GetMesh()), grind.depth, 0.0008f);
        }
        step->node->Destroy();
        nut->node->Destroy();
        RunFrames();
    }
}

// The nut as the cut leaves it, its corners still on, stands clear of the phase bar under it and of the
// day's title on a tall, a common and a wide screen, and the grinder above it clear of the title.
TEST_P(AbraseStepTest, TheNutStandsClearOfThePhaseBarOnEveryScreenShape) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartPictures(int(size.x), int(size.y));
        StartStep(0);
        RunSeconds(1);
        const Ref<Node> bar = step->Window()->progressPhaseBar->node;
        ASSERT_TRUE(bar->IsShown());
        const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
        EXPECT_EQ(CoveredByTool(*hud, nut->node, {bar}), "");
        // Every grinder at rest, whichever skin the player has put on, stays under the title.
        for (const char* skin : tools::GRINDERS) {
            const Ref<Node> grinder = Instantiate(Assets::LoadTemplate(skin), step->abrader);
            EXPECT_EQ(CoveredByTool(*hud, grinder), "") << skin;
            grinder->Destroy();
        }
        TakePicture(fmt::format("grind_layout_{}x{}", size.x, size.y));
        step->node->Destroy();
        nut->node->Destroy();
        RunFrames();
    }
}

TEST_P(AbraseStepTest, ARetryPlacesTheGrinderAfterAFrameInsteadOfASecond) {
    for (bool isRetry : {false, true}) {
        SCOPED_TRACE(isRetry);
        StartStep(1, isRetry);
        // Then the grinder is chosen and the window loaded, in a few frames.
        EXPECT_EQ(secondsToWindow >= 1, !isRetry) << secondsToWindow;
        EXPECT_LT(secondsToWindow, isRetry ? 0.25f : 1.25f);
        EXPECT_TRUE(step->marchingAnts->IsActive());
        EXPECT_NEAR(step->abrader->Position().y, step->objectiveWrap->Position().y + 0.08f, 1e-5f);
        step->node->Destroy();
        nut->node->Destroy();
        RunFrames();
    }
}

TEST_P(AbraseStepTest, TheNutSpinsAboutItsBoreWithTheGuideOnItsNearFaceAndTheGrinderAboveIt) {
    StartStep(1);
    // The bore, as the cut leaves it, runs along world x, towards the camera; its near face is the nut's
    // least x.
    const Ref<Node> model = nut->Model();
    const Vec3 axis = nut->node->Position();
    float nearFace = AbraseStep::FLOAT_MAX;
    for (const Vec3& vertex : nut->GetMesh()->Data().vertices)
        nearFace = std::min(nearFace, Vec3(model->LocalToWorld() * Vec4(vertex, 1)).x);
    const Vec3 guide = step->marchingAnts->Position();
    EXPECT_TRUE(step->marchingAnts->IsChildOf(nut->node));
    EXPECT_THAT(guide, IsNear(Vec3(nearFace - 0.002f, axis.y, axis.z), 1e-4f));
    EXPECT_NEAR(std::abs(step->marchingAnts->Forward().x), 1, 1e-4f);
    EXPECT_THAT(step->abrader->Position(), IsNear(Vec3(nearFace, axis.y + 0.08f, axis.z), 1e-4f));

    // A quarter of a second turns it by its speed about that axis, and the axis, the guide and the grinder
    // stay where they were.
    const Vec3 up = nut->node->Up();
    RunSeconds(0.25f);
    EXPECT_NEAR(std::abs(model->Forward().x), 1, 1e-4f);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(up, nut->node->Up()))), 0.25f * step->rotationSpeed, 3);
    EXPECT_THAT(step->marchingAnts->Position(), IsNear(guide, 1e-4f));
    EXPECT_NEAR(step->abrader->Position().x, nearFace, 1e-4f);
}

TEST_P(AbraseStepTest, AStepSwitchedOffWhileGrindingLeavesNoGrindingSound) {
    StartStep(4);
    Press(Scene());
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance->IsPlayingSFX("auto_grind"); }, 5));
    step->node->SetActive(false);
    RunFrames();
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("auto_grind"));
    Release();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AbraseStepTest, testing::Values(20, 144));

}  // namespace
}  // namespace bauble
