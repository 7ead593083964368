#include "steps/glass/break_bottle_step.h"

#include "content/tools/tools.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "steps/glass/glass_test_support.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class BreakBottleStepTest : public GlassTest, public testing::WithParamInterface<int> {
protected:
    // The shards still whole.
    static int OnBottle(Ref<BrokenBottle> bottle) {
        int count = 0;
        for (Ref<MeshRenderer> shard : bottle->Model->GetAllInChildren<MeshRenderer>())
            count += shard->node->layer == Layer::Bottle;
        return count;
    }

    // Holds the finger down until the hammer lands, or for at most a second, and lets it come back.
    void Swing(Ref<BreakBottleStep> step, float holdSeconds = 1) {
        const Ref<Hammer> hammer = step->Hammer();
        Press(OnScreen(step->Target()->Position()));
        ASSERT_TRUE(RunUntil([&] { return hammer->IsTouchBottle(); }, holdSeconds) || holdSeconds < 1);
        Release();
        ASSERT_TRUE(RunUntil([&] { return hammer->SwingTime() == 0 && !hammer->IsTouchBottle(); }, 2));
    }
};

TEST_P(BreakBottleStepTest, EveryHammerBreaksTheBottleInThreeBlowsEachFreeingShardsOfItsOwnPlace) {
    const int bottleId = GetParam();
    StartPictures();
    for (int hammerId = 0; hammerId < std::ssize(tools::HAMMERS); ++hammerId) {
        SCOPED_TRACE(tools::HAMMERS[size_t(hammerId)]);
        Prefs::SetInt("Hammer", hammerId + 1);
        const Ref<JewelObjective> glass = Workpiece(bottleId);
        const Ref<BreakBottleStep> step = AddStep<BreakBottleStep>("BreakBottleStep");
        const RoutineHandle breaking = Run(step, glass->node);
        ASSERT_TRUE(RunUntil([&] { return step->Hammer() && step->Hammer()->IsEnabled(); }, 3));
        Watch(step);
        EXPECT_EQ(step->Hammer()->node->name, std::string(tools::HAMMERS[size_t(hammerId)]) + "(Clone)");
        const Ref<BrokenBottle> bottle = step->BrokenBottle();
        const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>();
        int whole = OnBottle(bottle);
        const auto filled = [&] { return window->progressBar->progressImageRectTransform->SizeDelta().x; };
        float bar = filled();

        // A swing let go of before it lands changes nothing.
        Swing(step, 0.05f);
        EXPECT_EQ(OnBottle(bottle), whole);
        EXPECT_EQ(step->CurrentBreakCount(), 0);

        for (int blow = 1; blow <= BreakBottleStep::BREAK_COUNT; ++blow) {
            SCOPED_TRACE(blow);
            // The hammer reaches the next place before the finger may strike there.
            ASSERT_TRUE(RunUntil([&] { return !Tween::IsTweening(step->Hammer()->node); }, 2));
            ASSERT_NO_FATAL_FAILURE(Swing(step));
            if (blow == 2)
                TakePicture(fmt::format("bottle_{}_{}", bottleId, tools::HAMMERS[size_t(hammerId)]));
            const int left = OnBottle(bottle);
            EXPECT_LT(left, whole);
            whole = left;
            // The window's bar shows the blows, once the hammer is back.
            RunFrames(2);
            EXPECT_GT(filled(), bar);
            bar = filled();
        }
        ASSERT_TRUE(RunUntil([&] { return !breaking.IsRunning(); }, 3));
        EXPECT_FALSE(window);
        EXPECT_GT(OnBottle(bottle), 0);
        step->node->Destroy();
        glass->node->Destroy();
        RunFrames();
    }
}

// The bottle is the hero of its step: whole on the screen, neither lost in it nor filling it from edge to
// edge, from a tall screen to a wide one.
TEST_P(BreakBottleStepTest, TheWholeBottleFitsAcrossEveryScreenShape) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartPictures(int(size.x), int(size.y));
        const Ref<JewelObjective> glass = Workpiece(GetParam());
        const Ref<BreakBottleStep> step = AddStep<BreakBottleStep>("BreakBottleStep");
        Run(step, glass->node);
        ASSERT_TRUE(RunUntil([&] { return step->Hammer() && step->Hammer()->IsEnabled(); }, 3));
        Watch(step);
        RunSeconds(1.5f);
        float left = INFINITY, right = -INFINITY;
        for (Ref<MeshRenderer> shard : step->BrokenBottle()->Model->GetAllInChildren<MeshRenderer>()) {
            const Bounds bounds = shard->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const float x = OnScreen({corner & 1 ? bounds.max.x : bounds.min.x,
                                          corner & 2 ? bounds.max.y : bounds.min.y,
                                          corner & 4 ? bounds.max.z : bounds.min.z})
                                    .x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        EXPECT_GE(left, 0);
        EXPECT_LE(right, size.x);
        EXPECT_GT(right - left, 0.35f * size.x);
        EXPECT_LT(right - left, 0.8f * size.x);
        step->node->Destroy();
        glass->node->Destroy();
        RunFrames();
    }
}

using HammerHoldTest = BreakBottleStepTest;

// A finger kept down after a blow holds the hammer at the end of its way, and the place is done only once it
// is back; a skin that the list does not hold swings the first hammer.
TEST_F(HammerHoldTest, AHeldBlowWaitsForTheLiftAndAnUnknownSkinSwingsTheFirstHammer) {
    Prefs::SetInt("Hammer", 99);
    const Ref<JewelObjective> glass = Workpiece(0);
    const Ref<BreakBottleStep> step = AddStep<BreakBottleStep>("BreakBottleStep");
    const RoutineHandle breaking = Run(step, glass->node);
    ASSERT_TRUE(RunUntil([&] { return step->Hammer() && step->Hammer()->IsEnabled(); }, 3));
    const Ref<Hammer> hammer = step->Hammer();
    EXPECT_EQ(hammer->node->name, std::string(tools::HAMMERS[0]) + "(Clone)");
    const Ref<BrokenBottle> bottle = step->BrokenBottle();
    const int whole = OnBottle(bottle);

    Press(OnScreen(glass->node->Position()));
    ASSERT_TRUE(RunUntil([&] { return hammer->IsTouchBottle(); }, 1));
    const int left = OnBottle(bottle);
    EXPECT_LT(left, whole);
    RunSeconds(1);
    EXPECT_EQ(hammer->SwingTime(), 1);
    EXPECT_EQ(step->CurrentBreakCount(), 0);
    // The shards set free are no longer the bottle's: nothing more breaks while the hammer rests on them.
    EXPECT_EQ(OnBottle(bottle), left);
    Release();
    ASSERT_TRUE(RunUntil([&] { return step->CurrentBreakCount() == 1; }, 2));
    EXPECT_TRUE(breaking.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Bottles, BreakBottleStepTest, testing::Range(0, int(workpieces::BOTTLES.size())));

}  // namespace
}  // namespace bauble
