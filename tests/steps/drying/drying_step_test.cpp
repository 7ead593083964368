// The drying step played by pointer on the finished ring: sweeping the dryer over it dries it.
#include "steps/drying/drying_step.h"

#include "content/workpieces/spoons.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "steps/bend/line_bend_step.h"
#include "steps/marble/marble_step.h"
#include "support/ending_level.h"
#include "support/ground_spoon.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

// The drying step as the marble step runs it, on a ring that the test makes.
class DryingTest : public ProgressionTest {
protected:
    DryingTest() {
        StartPictures();
        OpenDay();
        RunFrames();
    }

    void StartDrying(Ref<Node> workpiece) {
        ring = workpiece;
        // The drying lives in the marble step's scene, which runs it.
        const Ref<MarbleStep> marble = Instantiate(Assets::LoadTemplate("MarbleStep"))->Get<MarbleStep>();
        marble->node->SetActive(true);
        // As the dip leaves it, with the pattern as its second material.
        const Ref<MeshRenderer> model = ring->Get<BaseObjective>()->Model()->GetInChildren<MeshRenderer>();
        model->materials.resize(std::max<size_t>(model->materials.size(), 2));
        model->materials[1] = MakeAsset<Material>(*marble->marbleMaterial);
        model->materials[1]->SetMainTexture(pattern);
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

    // A small figure of eight about the ring's middle, an eighth of the screen's width to each side, twice:
    // the dryer moves about where it rests without being brought over the ring.
    void Circle() {
        const Vec2 middle = Vec2(Camera::Main()->WorldToScreenPoint(ring->Position()));
        const float reach = 0.12f * Screen::Size().x;
        constexpr int STEPS = 24;
        Press(middle + Vec2(reach, 0));
        for (int i = 1; i <= STEPS && routine.IsRunning(); ++i) {
            const float t = static_cast<float>(i) / STEPS;
            MoveTo(middle + Vec2(reach * std::cos(4 * PI * t), 0.5f * reach * std::sin(2 * PI * t)), 0.08f);
        }
        if (Input::PointerHeld()) Release();
    }

    // What the dip laid on the ring.
    Asset<Texture> pattern = MakeAsset<Texture>(8, 8);
    Ref<Node> ring;
    Ref<DryingStep> step;
    RoutineHandle routine;
};

class DryingStepTest : public DryingTest {
protected:
    DryingStepTest() {
        const Ref<Node> nut = FinishedRing();
        nut->Get<NutObjective>()->Model()->SetLocalEulerAngles({0, 90, 0});
        StartDrying(nut);
    }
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

// Every ring the dip can leave, the six bent spoons and the nut ring, by index into the spoons, the last the
// nut.
class DryingEveryRingTest : public DryingTest, public testing::WithParamInterface<size_t> {
protected:
    // Bent in five taps, as a player bends it, and taken off the bend's stand.
    Ref<Node> BentSpoon(const workpieces::SpoonKind& kind) {
        const Ref<LineBendStep> bend = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
        const Ref<Node> spoon = GroundSpoon(kind);
        bend->node->SetActive(true);
        bend->SetTarget(spoon);
        const RoutineHandle bending = bend->StartRoutine(bend->StartStep());
        for (int frame = 0; frame < 2000 && bending.IsRunning(); ++frame) {
            if (bend->skinnedMeshRenderer->node->IsShown() && !bend->IsStroking())
                Tap(Vec2(Camera::Main()->WorldToScreenPoint(bend->objectiveWrap->Position())));
            RunFrames();
        }
        EXPECT_FALSE(bending.IsRunning());
        spoon->SetParent(nullptr, Keep::World);
        bend->node->Destroy();
        return spoon;
    }
};

TEST_P(DryingEveryRingTest, CirclingTheDryerAboutWhereItRestsDriesTheRingAllTheWay) {
    const bool nut = GetParam() == workpieces::SPOONS.size();
    if (nut) {
        const Ref<Node> ring = FinishedRing();
        ring->Get<NutObjective>()->Model()->SetLocalEulerAngles({0, 90, 0});
        StartDrying(ring);
    } else {
        StartDrying(BentSpoon(workpieces::SPOONS[GetParam()]));
    }
    EXPECT_FLOAT_EQ(step->CompleteRatio(), nut ? 0.8f : 0.7f);
    for (int round = 0; round < 12 && routine.IsRunning(); ++round) Circle();
    if (GetParam() == 0) TakePicture("drying_spoon");
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 3)) << "progress " << step->Progress();
    EXPECT_TRUE(step->IsPaintComplete());
    EXPECT_LT(step->Counter()->Ratio(), 1 - DryingStep::COMPLETE_PROGRESS * step->CompleteRatio());

    // The marble step's scene is put away, and the photo hands the customer a copy: both show the pattern.
    step->node->Parent()->SetActive(false);
    RunFrames(2);
    const Ref<Node> copy = Instantiate(ring);
    RunFrames();
    for (const Ref<Node>& shown : {ring, copy}) {
        const Ref<MeshRenderer> model = shown->Get<BaseObjective>()->Model()->GetInChildren<MeshRenderer>();
        EXPECT_EQ(model->materials.at(1)->GetTexture("_MainTex"), pattern) << shown->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, DryingEveryRingTest,
                         testing::Range<size_t>(0, workpieces::SPOONS.size() + 1));

}  // namespace
}  // namespace bauble
