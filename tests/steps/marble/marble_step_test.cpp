// The marble step played by pointer on the finished ring, on a machine that runs no compute kernels: the
// water keeps the rings as they were poured, and the ring is dipped in them all the same.
#include "steps/marble/marble_step.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "steps/drying/drying_step.h"
#include "steps/marble/stable_fluids.h"
#include "support/ending_level.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class MarbleStepTest : public ProgressionTest {
protected:
    explicit MarbleStepTest(bool drawing = false) {
        if (drawing) StartPictures();
        OpenDay();
        ring = FinishedRing();
        ring->Get<NutObjective>()->Model()->SetLocalEulerAngles({0, 90, 0});
        step = Instantiate(Assets::LoadTemplate("MarbleStep"))->Get<MarbleStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        EXPECT_TRUE(RunUntil([&] { return bool(step->Window()); }, 2));
        RunSeconds(1.1f);
    }

    MarblePaintingConfig& Tank() const { return *step->marblePaintingController->config; }
    Ref<Node> Done() const { return Ref<Button>(step->Window()->doneButton)->node; }
    void TapWater() { Tap({0.5f * Screen::Width(), 0.55f * Screen::Height()}); }

    void Pour(int drops) {
        for (int i = 0; i < drops; ++i) {
            TapWater();
            RunSeconds(1.1f);
        }
    }

    Ref<Node> ring;
    Ref<MarbleStep> step;
    RoutineHandle routine;
};

TEST_F(MarbleStepTest, WithoutComputeTheRingIsDippedInThePouredRings) {
    // The first colour of the menu is the one that pours.
    EXPECT_EQ(step->CurrentColor(), step->pouringConfig->colors[0]);
    EXPECT_EQ(step->Window()->GetMenu()->menuItemList[0]->MenuItemData().Id, 0);
    Pour(2);
    EXPECT_FALSE(Done()->IsActive()) << "two drops";
    Pour(1);
    ASSERT_TRUE(Done()->IsActive());
    // Under the thumb, where a tap pours nothing.
    const Vec2 doneAt = Done()->Get<UiRect>()->ScreenRect().Center();
    EXPECT_LT(doneAt.y, 0.3f * Screen::Height());
    Tap(Done());
    const std::vector<Color> poured = Tank().waterSurfaceTexture->GetPixels();

    Press({0.5f * Screen::Width(), 0.55f * Screen::Height()});
    MoveTo({0.7f * Screen::Width(), 0.6f * Screen::Height()}, 1);
    Release();
    const Ref<StableFluids::Fluid> fluid = step->node->Get<StableFluids::Fluid>();
    EXPECT_FALSE(fluid->IsHardwareSupport());
    EXPECT_EQ(Tank().waterSurfaceTexture->GetPixels(), poured);
    Tap(Done());

    ASSERT_TRUE(RunUntil([&] { return bool(Scenes::Find<DryingWindow>()); }, 6));
    const Ref<MeshRenderer> renderer = ring->Get<NutObjective>()->Model()->Get<MeshRenderer>();
    ASSERT_GE(renderer->materials.size(), 2u);
    const Asset<Material> marble = renderer->materials[1];
    EXPECT_EQ(marble->shader, "marble");
    EXPECT_EQ(marble->MainTexture(), Tank().nailTexture);
    // Poured polish in the middle, the ring's own colour where no polish reached.
    const int side = Tank().resolution;
    const Color middle = Tank().nailTexture->GetPixel(side / 2, side / 2);
    EXPECT_LT(ColorDistance(middle, step->pouringConfig->colors[0]->paintColor), 0.02f);
    EXPECT_LT(ColorDistance(Tank().nailTexture->GetPixel(0, 0),
                            step->marblePaintingController->CurrentBaseNailColor()),
              0.02f);
    // Where the polish thins out into the water, the ring takes it as thin as it floated, in its own colour
    // rather than greyed by the ring's or tinted by the water's.
    int thin = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color water = poured[size_t(y) * side + x];
            if (water.a < 0.2f || water.a > 0.8f) continue;
            ++thin;
            const Color worn = Tank().nailTexture->GetPixel(x, y);
            EXPECT_NEAR(worn.a, water.a, 0.02f);
            EXPECT_LT(ColorDistance(worn.WithAlpha(1), step->pouringConfig->colors[0]->paintColor), 0.05f);
        }
    }
    EXPECT_GT(thin, 0);
}

TEST_F(MarbleStepTest, TheSecondUvSetLiesFlatAcrossTheRing) {
    step->UVWidth = 0.8f;
    const Ref<MeshRenderer> renderer = ring->Get<NutObjective>()->Model()->Get<MeshRenderer>();
    MeshData& data = renderer->OwnMesh()->Edit();
    data.vertices[0] = {0.4f, 0.01f, -0.4f};
    step->CalcUV2();
    EXPECT_EQ(renderer->mesh->Data().uv2[0], Vec2(1, 0));
}

// With compute, as the game plays it.
class MarbleDrawnTest : public MarbleStepTest {
protected:
    MarbleDrawnTest() : MarbleStepTest(true) {}
};

TEST_F(MarbleDrawnTest, StirringDrawsThePouredRingsIntoSwirlsThatTheRingComesOutWearing) {
    // Two drops of each of the first three colours.
    for (int colour = 0; colour < 3; ++colour) {
        if (colour > 0) Tap(step->Window()->GetMenu()->menuItemList[colour]->node);
        RunSeconds(0.6f);
        Pour(2);
    }
    TakePicture("marble_poured");
    Tap(Done());
    RunFrames(3);
    TakePicture("marble_stir_begins");
    const Vec2 water{0.5f * Screen::Width(), 0.55f * Screen::Height()};
    Press(water);
    RunSeconds(0.5f);
    for (int i = 1; i <= 40; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / 20;
        MoveTo(water + 0.15f * Screen::Width() * Vec2(std::cos(angle), std::sin(angle)), 0.05f);
    }
    TakePicture("marble_stirred");
    Release();
    EXPECT_TRUE(step->node->Get<StableFluids::Fluid>()->IsHardwareSupport());
    Tap(Done());
    RunSeconds(3.5f);
    TakePicture("marble_dipped");
}

}  // namespace
}  // namespace bauble
