// The spoon ring as the game flow plays it: "Scenes/Levels/LineRing" loaded beside "Main" on the fourth day,
// played by the playthrough's players, with a grind held past the green band by pointer.
#include "steps/controllers/line_step_controller.h"

#include "content/workpieces/nuts.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "progression/menus/progress_point_bar.h"
#include "steps/abrase/line_abrase_step.h"
#include "steps/bend/line_bend_step.h"
#include "steps/photo/take_photo_step.h"
#include "support/played_level.h"

namespace bauble {
namespace {

class LineStepControllerTest : public PlayedLevelTest {
protected:
    LineStepControllerTest() { options.mechanic = MechanicType::Spoon; }

    // Holds the grinder down below the band, presses done and asks for the retry.
    void FailGrind(Ref<LineAbraseStep> step) {
        ASSERT_TRUE(RunUntil([&] { return step->Window() && step->TopHeight() > 0; }, 5));
        finger.Press(
            Vec2(Camera::Main()->WorldToScreenPoint(step->objectiveWrap->TransformPoint({0, 0, -0.12f}))));
        ASSERT_TRUE(RunUntil(
            [&] { return step->ReachedHeight() < step->CorrectHeight() - step->correntPositionRange; }, 20));
        finger.Release();
        RunFrames();
        EXPECT_FALSE(step->IsPerfect());
        PointerTest::Tap(step->Window()->doneButton->node);
        ASSERT_TRUE(RunUntil([&] { return bool(ShownFailWindow("UI_GrindFailWindow")); }, 5));
        PointerTest::Tap(ShownFailWindow("UI_GrindFailWindow")->Find("Card/Replay"));
    }
};

TEST_F(LineStepControllerTest, AFailedGrindCostsAStarAndIsRetriedAndTheBendLeavesARingOnTheWorkpiecesX) {
    Prefs::SetInt("Level", 3);
    const Asset<SceneLoad> load = Scenes::Load("Main");
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }, 1));
    Ref<LineStepController> controller;
    ASSERT_TRUE(PlayUntil([&] {
        controller = Scenes::Find<LineStepController>();
        return controller && controller->lineAbraseStep && controller->lineAbraseStep->node->IsActiveSelf();
    }));
    // The cut, the grind, the bend and the one finishing step that the fourth day opens.
    EXPECT_EQ(controller->mainWindow->progressBar->pointCount, 4);
    EXPECT_EQ(controller->Score(), 2);

    const Ref<LineAbraseStep> failed = controller->lineAbraseStep;
    ASSERT_NO_FATAL_FAILURE(FailGrind(failed));
    ASSERT_TRUE(
        RunUntil([&] { return controller->lineAbraseStep && controller->lineAbraseStep != failed; }, 10));
    EXPECT_TRUE(controller->lineAbraseStep->IsRetry);
    EXPECT_EQ(controller->Score(), 1);
    EXPECT_EQ(controller->CurrentStep(), 1);

    ASSERT_TRUE(PlayUntil([&] { return controller->takePhotoStep->node->IsActiveSelf(); }));
    // The bend and the spray were counted too.
    EXPECT_EQ(controller->CurrentStep(), 4);
    EXPECT_EQ(controller->Score(), 1);
    EXPECT_EQ(controller->GetScore(), 2);
    const Ref<Node> ring = controller->target->Get<LineObjective>()->Model();
    EXPECT_EQ(ring->name, "newModel");
    EXPECT_THAT(ring->LocalPosition(), IsNear(Vec3(0), 1e-5f));
    const Vec3 size = ring->Get<MeshRenderer>()->mesh->GetBounds().Size();
    EXPECT_LT(size.x, 0.025f);
    EXPECT_NEAR(size.y, 2 * workpieces::RING_RADIUS, 0.002f);
    EXPECT_NEAR(size.z, 2 * workpieces::RING_RADIUS, 0.002f);

    const std::vector<std::string> grind = Stage("Grind Spoon");
    ASSERT_EQ(grind.size(), 4u);
    EXPECT_EQ(grind[0], grind[2]);
    EXPECT_EQ(grind[1], grind[3]);
    EXPECT_EQ(Stage("Cut Spoon").size(), 2u);
    EXPECT_EQ(Stage("Bend Spoon").size(), 2u);
}

}  // namespace
}  // namespace bauble
