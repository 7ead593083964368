/*
 * Drives the shared step controller over a list of finishing steps, without a cut or a grind
 * before them. ListController supplies a finished ring as the target and hands over to the base
 * routine, while MomentStep stands for each finishing step and counts its runs. The scene is put
 * together inactive and switched on when complete, after which the controller works through the
 * list by itself. The ring show becoming active marks the end of the list, and the counts, events
 * and logs are read then.
 */
#include "steps/controllers/base_step_controller.h"

#include "content/shell/sound.h"
#include "progression/menus/progress_point_bar.h"
#include "support/ending_level.h"

namespace bauble {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A finishing step that takes a moment and scores a half.
class MomentStep : public AbstractStep {
public:
    EStep kind = EStep::Spray;
    Ref<Node> target;
    // Counts the starts, which is how a step listed twice is told from one that ran twice.
    int runs = 0;

    EStep StepType() const override { return kind; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0.5f; }
    Routine StartStep() override {
        ++runs;
        co_await WaitSeconds(0.2f);
    }

protected:
    Ref<Node> GetTargetSlot() const override { return nullptr; }
};

// Goes straight to the finishing steps with a finished ring.
class ListController : public BaseStepController {
public:
    // The return type is qualified because the method hides the enum of the same name within the
    // class. In the body the name stands before "::", where functions are not considered, so it
    // needs no qualifier.
    bauble::MechanicType MechanicType() const override { return MechanicType::Nut; }

protected:
    Routine startGame() override {
        // The target has to be set before the base routine starts, as that routine passes it on to
        // the steps.
        target = FinishedRing();
        co_await BaseStepController::startGame();
    }
};

class BaseStepControllerTest : public ProgressionTest {
protected:
    BaseStepControllerTest() {
        SoundFacade();
        RunFrames();
    }

    Ref<MomentStep> AddMoment(Ref<Node> parent, EStep kind) {
        const Ref<Node> node = Node::Create(std::string(ToName(kind)), parent);
        // Starts inactive, so that a step which is passed over can be told by its node.
        node->SetActive(false);
        const Ref<MomentStep> step = node->Add<MomentStep>();
        step->kind = kind;
        return step;
    }

    static const char* ToName(EStep kind) { return kind == EStep::Spray ? "Spray" : "Other"; }
};

TEST_F(BaseStepControllerTest, LockedStepsAreSkippedAndAKindListedTwiceRunsOnceThenTheShowBegins) {
    LoadMain(0);
    sdk.SetAds(ScriptedSdk::Ads::Slow);
    const Ref<Node> scene = Node::Create("Level");
    // Keeps the controller from starting while its steps are still being filled in; it is switched
    // on below, once they are all there.
    scene->SetActive(false);
    const Ref<ListController> controller = scene->Add<ListController>();
    const Ref<MomentStep> spray = AddMoment(scene, EStep::Spray);
    const Ref<MomentStep> paint = AddMoment(scene, EStep::ChooseColorPaint);
    const Ref<MomentStep> engraving = AddMoment(scene, EStep::Signature);
    // Each step is entered twice, in the field for its kind and in Steps, which sets the order.
    controller->sprayColorStep = spray;
    controller->chooseColorPaintStep = paint;
    controller->signatureStep = engraving;
    controller->Steps = {paint, spray, engraving, spray};
    controller->ringShowStep =
        Instantiate(Assets::LoadTemplate(RingShowStep::TEMPLATE_KEY), scene)->Get<RingShowStep>();
    controller->takePhotoStep =
        Instantiate(Assets::LoadTemplate(TakePhotoStep::TEMPLATE_KEY), scene)->Get<TakePhotoStep>();
    scene->SetActive(true);
    RunFrames();
    EXPECT_EQ(controller->mainWindow->levelText->text, "DAY 1");

    ASSERT_TRUE(RunUntil([&] { return controller->ringShowStep->node->IsActiveSelf(); }, 5));
    // On the first day neither paint nor engraving is open, and a second entry finds its routine over.
    EXPECT_EQ(paint->runs + engraving->runs, 0);
    EXPECT_EQ(spray->runs, 1);
    EXPECT_FALSE(spray->node->IsActiveSelf());
    EXPECT_THAT(MiniLevels(), ElementsAre("miniLevelStarted Spray Nut", "miniLevelCompleted Spray Nut"));
    // Of four entries only the spray's single run passes a point.
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_EQ(std::ranges::count(sdk.History(), "interstitial BetweenStages"), 2);
    EXPECT_THAT(logLines, Contains("sprayColorStep score:  0.5"));
    EXPECT_TRUE(controller->ringShowStep->Target() == controller->target);
    // The spray's half appears in the log but takes nothing off this score.
    EXPECT_EQ(controller->Score(), 2);
}

}  // namespace
}  // namespace bauble
