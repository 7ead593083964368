#include "steps/glass/laser_cut_step.h"

#include "content/workpieces/jewel_pieces.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "steps/glass/glass_test_support.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"

namespace bauble {
namespace {

// The laser step over a workpiece with the first shape's piece in its slot, with the menu of shapes up.
class LaserTest : public GlassTest {
protected:
    struct Started {
        Ref<LaserCutStep> step;
        RoutineHandle cutting;
        Ref<CreateJewelWindow> window;
    };

    Started StartLaser(const Ref<JewelObjective>& glass) {
        const NecklaceItem& first =
            Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG)->NecklaceItems.at(0);
        Instantiate(first.JewelPieceModel, glass->JewelPieceSlot());
        glass->NecklaceAsset = first.NecklaceModel;
        Started started{.step = AddStep<LaserCutStep>("LaserCutStep")};
        started.cutting = Run(started.step, glass->node);
        EXPECT_TRUE(RunUntil([] { return bool(Scenes::Find<CreateJewelWindow>()); }, 2));
        started.window = Scenes::Find<CreateJewelWindow>();
        if (started.window) {
            EXPECT_TRUE(RunUntil([&] { return started.window->doneButton->node->IsShown(); }, 2));
        }
        return started;
    }

    // Done with the shape chosen, until the laser stands ready at the outline's start.
    void ConfirmShape(const Started& started) {
        RunSeconds(0.6f);
        Tap(started.window->doneButton->node);
        EXPECT_TRUE(RunUntil([&] { return started.step->lazerEffect->IsActive(); }, 3));
    }
};

TEST_F(LaserTest, TheLaserGoesRoundTheChosenOutlineOnlyWhileTheFingerIsHeldAndKeepsItsWayOverALift) {
    const Ref<JewelObjective> glass = Workpiece(2);
    const Started started = StartLaser(glass);
    ASSERT_TRUE(started.window);
    const Ref<LaserCutStep>& step = started.step;
    const RoutineHandle& cutting = started.cutting;
    const Ref<CreateJewelWindow>& window = started.window;
    const Asset<NecklaceConfig> necklaces = Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG);

    // The last shape in the menu, whose necklace the level then ends with.
    const Ref<ScrollMenuItem> last = window->horizontalScrollMenu->menuItemList.back();
    const int chosen = last->MenuItemData().Id;
    Tap(last->node);
    const NecklaceItem* item = necklaces->GetItemById(chosen);
    EXPECT_EQ(glass->NecklaceAsset, item->NecklaceModel);
    EXPECT_FALSE(State().GetGameItem(GameItemType::BrokenPiece, chosen)->IsNew);
    ConfirmShape(started);
    ASSERT_TRUE(step->lazerEffect->IsActive());
    const Ref<LaserableJewelPiece> piece = step->CurrentPiece();
    const Ref<Node> laser = step->laserMoveController->node;
    const Vec3 start = laser->Position();
    EXPECT_THAT(start, IsNear(piece->Spline->Evaluate(0), 1e-4f));

    // Warming up, it stays at the start; then it goes along the path.
    const Vec2 middle = OnScreen(piece->node->Position());
    Press(middle);
    RunSeconds(LaserCutStep::LazerTimeForReady * 0.8f);
    EXPECT_THAT(laser->Position(), IsNear(start, 1e-4f));
    RunSeconds(1);
    EXPECT_TRUE(step->IsLaserOn());
    const float gone = step->laserMoveController->GetPosition();
    EXPECT_GT(gone, 0.1f);
    EXPECT_THAT(laser->Position(), IsNear(piece->Spline->Evaluate(gone), 1e-4f));

    // A lift stops it where it is, and the next press goes on from there after the warm-up.
    Release();
    RunSeconds(1);
    EXPECT_FALSE(step->IsLaserOn());
    EXPECT_FLOAT_EQ(step->laserMoveController->GetPosition(), gone);
    Press(middle);
    ASSERT_TRUE(RunUntil([&] { return step->IsFinished(); }, 10));
    Release();
    EXPECT_GT(step->laserMoveController->GetPosition(), 0.99f);
    ASSERT_TRUE(RunUntil([&] { return !cutting.IsRunning(); }, 3));
    // The piece of the chosen shape hangs from the workpiece for the polish to find.
    EXPECT_TRUE(piece->node->Parent() == glass->node);
    EXPECT_FALSE(window);
}

TEST_F(LaserTest, AHoldOnTheSettingsCutsNothingAndAHoldOnTheSceneThenCuts) {
    const Started started = StartLaser(Workpiece(0));
    ASSERT_TRUE(started.window);
    ConfirmShape(started);
    const Ref<LaserCutStep>& step = started.step;
    HoldOnTheSettings(2);
    EXPECT_FALSE(step->IsLaserOn());
    EXPECT_EQ(step->laserMoveController->GetPosition(), 0);

    Press(OnScreen(step->CurrentPiece()->node->Position()));
    RunSeconds(2);
    EXPECT_TRUE(step->IsLaserOn());
    EXPECT_GT(step->laserMoveController->GetPosition(), 0.1f);
    Release();
}

TEST_F(LaserTest, ALaserSwitchedOffWhileItCutsLeavesNoHum) {
    const Started started = StartLaser(Workpiece(0));
    ASSERT_TRUE(started.window);
    ConfirmShape(started);
    const Ref<LaserCutStep> step = started.step;
    ASSERT_TRUE(step->lazerEffect->IsActive());
    Press(OnScreen(step->CurrentPiece()->node->Position()));
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance->IsPlayingSFX(SoundsClip::laser_loop); }, 3));
    step->node->SetActive(false);
    RunFrames();
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX(SoundsClip::laser_loop));
    Release();
}

// The words that ask for a held finger leave the laser's head in sight, as it waits at the start of the
// outline, on a tall, a common and a wide screen.
TEST_F(LaserTest, TheHoldTipLeavesTheLaserInSightOnEveryScreenShape) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(540, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartPictures(int(size.x), int(size.y));
        OpenHud(7);
        const Ref<JewelObjective> glass = Workpiece(0);
        const Started started = StartLaser(glass);
        ASSERT_TRUE(started.window);
        // The counter's camera, which a level's scene leaves off, is not in the way of the pictures.
        for (Ref<Camera> each : Scenes::FindAll<Camera>()) {
            if (each->node->name == "Shop Camera") each->SetEnabled(false);
        }
        ConfirmShape(started);
        const Ref<LaserCutStep> step = started.step;
        ASSERT_TRUE(step->lazerEffect->IsActive());
        RunSeconds(1);
        const Ref<Node> tip = hud->tips()->node->Parent();
        ASSERT_TRUE(tip->IsShown());
        EXPECT_EQ(CoveredByTool(*hud, step->laserMoveController->node, {tip}), "");
        TakePicture(fmt::format("laser_tip_{}x{}", size.x, size.y));
        step->node->Destroy();
        glass->node->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace bauble
