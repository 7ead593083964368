// The drying step played by pointer on the finished ring: sweeping the dryer over it dries it.
#include "steps/drying/drying_step.h"

#include "content/shell/sound.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "shell/windows/ui_manager.h"
#include "steps/marble/marble_step.h"
#include "support/ending_level.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class DryingStepTest : public ProgressionTest {
protected:
    DryingStepTest() {
        StartPictures();
        SoundFacade();
        RunFrames();
        LoadMain(0);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        ring = FinishedRing();
        ring->Get<NutObjective>()->Model()->SetLocalEulerAngles({0, 90, 0});
        // The drying lives in the marble step's scene, which runs it.
        const Ref<MarbleStep> marble = Instantiate(Assets::LoadTemplate("MarbleStep"))->Get<MarbleStep>();
        marble->node->SetActive(true);
        // As the dip leaves it, with the pattern as its second material.
        ring->Get<NutObjective>()->Model()->Get<MeshRenderer>()->materials.push_back(
            MakeAsset<Material>(*marble->marbleMaterial));
        step = marble->nextStep->node->Get<DryingStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        // The dryer comes a second after the step starts, with the bar.
        EXPECT_TRUE(
            RunUntil([&] { return Ref<ProgressBar>(step->Window()->progressBar)->node->IsActive(); }, 2));
    }

    // Back and forth across the ring.
    void Sweep(int passes) {
        const Ref<Camera> camera = Camera::Main();
        const Vec2 middle = Vec2(camera->WorldToScreenPoint(ring->Position()));
        const float reach =
            std::abs(camera->WorldToScreenPoint(ring->Position() + Vec3(0, 0.04f, 0)).y - middle.y);
        // The dryer keeps its offset from the finger: the sweep ends where it began, so it does not wander.
        Press(middle - Vec2(reach, 0));
        for (int i = 1; i <= passes && routine.IsRunning(); ++i) {
            const float side = i % 2 ? 1.f : -1.f;
            MoveTo(middle + Vec2(side * reach, 0.8f * reach * std::sin(1.3f * i)), 0.25f);
        }
        if (Input::PointerHeld()) MoveTo(middle - Vec2(reach, 0), 0.25f);
        if (Input::PointerHeld()) Release();
    }

    Ref<Node> ring;
    Ref<DryingStep> step;
    RoutineHandle routine;
};

TEST_F(DryingStepTest, SweepingTheDryerOverTheRingDriesIt) {
    EXPECT_FLOAT_EQ(step->CompleteRatio(), 0.8f) << "a nut ring";
    step->Counter()->UpdateNow();
    EXPECT_NEAR(step->Counter()->Ratio(), 1, 1e-6f) << "wet all over";
    TakePicture("drying_start");
    Sweep(6);
    TakePicture("drying_middle");

    EXPECT_GT(step->Progress(), 0.05f);
    EXPECT_LT(step->Counter()->Ratio(), 1);
    Sweep(80);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 3));
    EXPECT_TRUE(step->IsPaintComplete());
    EXPECT_FALSE(ring->Get<SprayRotate>());
}

TEST_F(DryingStepTest, DoneShowsOnceAThirdIsDryAndEndsTheSweepAtOnce) {
    EXPECT_FALSE(step->Window()->doneButton->node->IsActive());
    while (routine.IsRunning() && !step->Window()->doneButton->node->IsActive()) Sweep(2);
    ASSERT_TRUE(routine.IsRunning()) << "dry before done showed";
    EXPECT_GT(step->Progress(), DryingStep::DONE_PROGRESS);
    Tap(step->Window()->doneButton->node);
    EXPECT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 2));
}

}  // namespace
}  // namespace bauble
