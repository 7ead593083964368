#include "steps/glass/laser_cut_step.h"

#include "content/workpieces/jewel_pieces.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "steps/glass/glass_test_support.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"

namespace bauble {
namespace {

TEST_F(GlassTest, TheLaserGoesRoundTheChosenOutlineOnlyWhileTheFingerIsHeldAndKeepsItsWayOverALift) {
    const Ref<JewelObjective> glass = Workpiece(2);
    const Asset<NecklaceConfig> necklaces = Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG);
    const NecklaceItem& first = necklaces->NecklaceItems.at(0);
    Instantiate(first.JewelPieceModel, glass->JewelPieceSlot());
    glass->NecklaceAsset = first.NecklaceModel;
    const Ref<LaserCutStep> step = AddStep<LaserCutStep>("LaserCutStep");
    const RoutineHandle cutting = Run(step, glass->node);
    ASSERT_TRUE(RunUntil([&] { return bool(Scenes::Find<CreateJewelWindow>()); }, 2));
    const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>();
    ASSERT_TRUE(RunUntil([&] { return window->doneButton->node->IsShown(); }, 2));

    // The last shape in the menu, whose necklace the level then ends with.
    const Ref<ScrollMenuItem> last = window->horizontalScrollMenu->menuItemList.back();
    const int chosen = last->MenuItemData().Id;
    Tap(last->node);
    const NecklaceItem* item = necklaces->GetItemById(chosen);
    EXPECT_EQ(glass->NecklaceAsset, item->NecklaceModel);
    EXPECT_FALSE(State().GetGameItem(GameItemType::BrokenPiece, chosen)->IsNew);
    RunSeconds(0.6f);
    Tap(window->doneButton->node);
    ASSERT_TRUE(RunUntil([&] { return step->lazerEffect->IsActive(); }, 3));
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

TEST_F(GlassTest, ALaserSwitchedOffWhileItCutsLeavesNoHum) {
    const Ref<JewelObjective> glass = Workpiece(0);
    const NecklaceItem& first =
        Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG)->NecklaceItems.at(0);
    Instantiate(first.JewelPieceModel, glass->JewelPieceSlot());
    glass->NecklaceAsset = first.NecklaceModel;
    const Ref<LaserCutStep> step = AddStep<LaserCutStep>("LaserCutStep");
    Run(step, glass->node);
    ASSERT_TRUE(RunUntil([&] { return bool(Scenes::Find<CreateJewelWindow>()); }, 2));
    const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>();
    ASSERT_TRUE(RunUntil([&] { return window->doneButton->node->IsShown(); }, 2));
    RunSeconds(0.6f);
    Tap(window->doneButton->node);
    ASSERT_TRUE(RunUntil([&] { return step->lazerEffect->IsActive(); }, 3));
    Press(OnScreen(step->CurrentPiece()->node->Position()));
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance->IsPlayingSFX(SoundsClip::laser_loop); }, 3));
    step->node->SetActive(false);
    RunFrames();
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX(SoundsClip::laser_loop));
    Release();
}

// The words that ask for a held finger leave the laser's head in sight, as it waits at the start of the
// outline, on a tall, a common and a wide screen.
TEST_F(GlassTest, TheHoldTipLeavesTheLaserInSightOnEveryScreenShape) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(540, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartPictures(int(size.x), int(size.y));
        OpenHud(7);
        const Ref<JewelObjective> glass = Workpiece(0);
        const NecklaceItem& first =
            Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG)->NecklaceItems.at(0);
        Instantiate(first.JewelPieceModel, glass->JewelPieceSlot());
        glass->NecklaceAsset = first.NecklaceModel;
        const Ref<LaserCutStep> step = AddStep<LaserCutStep>("LaserCutStep");
        Run(step, glass->node);
        // The counter's camera, which a level's scene leaves off, is not in the way of the pictures.
        for (Ref<Camera> each : Scenes::FindAll<Camera>()) {
            if (each->node->name == "Shop Camera") each->SetEnabled(false);
        }
        ASSERT_TRUE(RunUntil([&] { return bool(Scenes::Find<CreateJewelWindow>()); }, 2));
        const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>();
        ASSERT_TRUE(RunUntil([&] { return window->doneButton->node->IsShown(); }, 2));
        RunSeconds(0.6f);
        Tap(window->doneButton->node);
        ASSERT_TRUE(RunUntil([&] { return step->lazerEffect->IsActive(); }, 3));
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
