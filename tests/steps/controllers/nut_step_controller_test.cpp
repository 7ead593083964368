// The nut ring as the game flow plays it: "Scenes/Levels/NutRing" loaded beside "Main" on the second day,
// played by the playthrough's players, with grinds held past the perfect band by pointer.
#include "steps/controllers/nut_step_controller.h"

#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/fail_window.h"
#include "progression/menus/progress_point_bar.h"
#include "steps/abrase/abrase_step.h"
#include "steps/cut/cut_step.h"
#include "steps/photo/take_photo_step.h"
#include "support/played_level.h"

namespace bauble {
namespace {

using testing::ElementsAre;

class NutStepControllerTest : public PlayedLevelTest {
protected:
    // Holds the grinder down past the ring, presses done and asks for the retry; gives where the failed copy
    // stood then.
    void FailGrind(Ref<AbraseStep> step, Vec3& failedPlace) {
        ASSERT_TRUE(
            RunUntil([&] { return step->Window() && !step->Window()->doneButton->node->IsShown(); }, 5));
        ASSERT_TRUE(RunUntil([&] { return step->FinalRingRadius() > 0; }, 5));
        finger.Press(Vec2(Camera::Main()->WorldToScreenPoint(step->Target()->Position())));
        ASSERT_TRUE(RunUntil([&] { return step->CurrentOffset() < step->FinalRingRadius() - 0.002f; }, 20));
        finger.Release();
        RunFrames();
        PointerTest::Tap(step->Window()->doneButton->node);
        const auto failWindow = [] { return ShownFailWindow("UI_GrindFailWindow"); };
        ASSERT_TRUE(RunUntil([&] { return bool(failWindow()); }, 5));
        failedPlace = step->Target()->Position();
        PointerTest::Tap(failWindow()->Find("Card/Replay"));
    }
};

TEST_F(NutStepControllerTest, AFailedGrindCostsAStarDownToNoneAndIsRetriedWhereTheFailedCopyStood) {
    Prefs::SetInt("Level", 1);
    const Asset<SceneLoad> load = Scenes::Load("Main");
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }, 1));
    Ref<NutStepController> controller;
    ASSERT_TRUE(PlayUntil([&] {
        controller = Scenes::Find<NutStepController>();
        return controller && controller->abraseStep && controller->abraseStep->node->IsActiveSelf();
    }));
    // On the second day no finishing step is open: the cut and the grind are the points.
    EXPECT_EQ(controller->mainWindow->progressBar->pointCount, 2);
    EXPECT_EQ(controller->Score(), 2);
    const Vec3 cutPlace = controller->target->Position();

    for (const int scoreAfter : {1, 0, 0}) {
        const Ref<AbraseStep> failed = controller->abraseStep;
        Vec3 failedPlace;
        ASSERT_NO_FATAL_FAILURE(FailGrind(failed, failedPlace));
        ASSERT_GT(glm::distance(failedPlace, cutPlace), 0.05f);
        ASSERT_TRUE(RunUntil([&] { return controller->abraseStep && controller->abraseStep != failed; }, 10));
        // The fresh copy starts where the failed one was, and only then glides into the new step's slot.
        const Ref<AbraseStep> retry = controller->abraseStep;
        EXPECT_TRUE(retry->IsRetry);
        EXPECT_THAT(retry->Target()->Position(),
                    IsNear(failedPlace, 0.1f * glm::distance(failedPlace, cutPlace)));
        EXPECT_EQ(controller->Score(), scoreAfter);
        EXPECT_EQ(controller->CurrentStep(), 1);
    }

    ASSERT_TRUE(PlayUntil([&] { return controller->takePhotoStep->node->IsActiveSelf(); }));
    EXPECT_EQ(controller->CurrentStep(), 2);
    EXPECT_EQ(controller->Score(), 0);
    // Each retry starts the stage again under the same number; only the first attempt counts it.
    const std::vector<std::string> cut = Stage("Cut Nut");
    ASSERT_EQ(cut.size(), 2u);
    const int grindId = std::stoi(cut.back().substr(cut.back().rfind(' '))) + 1;
    const std::string started = "miniLevelStarted " + std::to_string(grindId);
    const std::string completed = "miniLevelCompleted " + std::to_string(grindId);
    EXPECT_THAT(Stage("Grind Nut"),
                ElementsAre(started, completed, started, completed, started, completed, started, completed));
}

}  // namespace
}  // namespace bauble
