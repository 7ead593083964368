// The single controller of "Scenes/Levels/SingleScene": its score and win rules on a list of bare steps, its
// developer's shortcut, and the scene played through by the playthrough's players.
#include "steps/controllers/game_step_controller.h"

#include "content/steps/single_scene.h"
#include "progression/menus/progress_point_bar.h"
#include "steps/abrase/abrase_step.h"
#include "steps/assembly/tray_step.h"
#include "steps/cut/cut_step.h"
#include "steps/show/ring_show_step.h"
#include "steps/spray/spray_color_step.h"
#include "steps/stage/ending_show.h"
#include "support/pictures.h"
#include "support/played_level.h"

namespace bauble {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A step that only counts, or is passed over.
class CountedStep : public AbstractStep {
public:
    bool ignored = false;

    // All the steps made by Listing() share this kind, so a count of four there shows that entries
    // are counted, not kinds.
    EStep StepType() const override { return EStep::Cut; }
    void SetTarget(Ref<Node>) override {}
    Ref<Node> Target() const override { return node; }
    float Score() const override { return 1; }
    Routine StartStep() override { co_return; }
    bool IsIgnoreStep() const override { return ignored; }

protected:
    Ref<Node> GetTargetSlot() const override { return node; }
};

// The line choice, counted or passed over.
class LineChoiceStep : public CountedStep {
public:
    // Only the kind differs; the score of 1 and the routine that ends at once are inherited.
    EStep StepType() const override { return EStep::ChooseLineObjective; }
};

class GameStepControllerRulesTest : public GameTest {
protected:
    // A controller that never starts, listing that many counted steps and that many passed over.
    Ref<GameStepController> Listing(int counted, int ignored = 0) {
        const Ref<Node> root = Node::Create("Rules");
        // Must come before the controller is added, or it would start on a root that has neither a
        // window nor a workpiece.
        root->SetActive(false);
        const Ref<GameStepController> controller = root->Add<GameStepController>();
        for (int i = 0; i < counted + ignored; ++i) {
            const Ref<CountedStep> step = Node::Create("Step", root)->Add<CountedStep>();
            // The counted steps come first. With 2 counted and 4 passed over, steps 0 and 1 count
            // and 2 to 5 do not.
            step->ignored = i >= counted;
            controller->Steps.push_back(step);
        }
        return controller;
    }
};

TEST_F(GameStepControllerRulesTest, TheScoreRunsFromThreeQuartersToOneOverTheCountedStepsAndIsNoneWithout) {
    struct Case {
        int counted, ignored;
        float correct, score;
    };
    // The score is 0.75 + 0.25 * correct / counted. Two right of four give 0.75 + 0.25 * 2 / 4 =
    // 0.875, and one right of three gives 0.75 + 0.25 / 3, the two steps passed over being left
    // out of the divisor. With nothing counted the result is 0, not 0.75 and not a division by
    // zero.
    const Case cases[] = {
        {4, 0, 4, 1}, {4, 0, 0, 0.75f}, {4, 0, 2, 0.875f}, {3, 2, 3, 1}, {3, 2, 1, 0.75f + 0.25f / 3},
        {0, 0, 0, 0}, {0, 3, 0, 0}};
    for (const Case& each : cases) {
        const Ref<GameStepController> controller = Listing(each.counted, each.ignored);
        EXPECT_EQ(controller->getStepCount(), each.counted);
        EXPECT_FLOAT_EQ(controller->GetScore(each.correct), each.score)
            << each.counted << " counted, " << each.ignored << " passed over, " << each.correct << " correct";
    }
}

TEST_F(GameStepControllerRulesTest, ALevelOfTwoToSevenCountedStepsIsWonFromItsThreshold) {
    struct Case {
        int counted, ignored;
        float total;
        bool won;
    };
    // A total equal to the threshold wins: 1 is enough for two to four steps, 2 for five, 3 for
    // six and seven. One step or eight are lost whatever the total here. Steps passed over do not
    // move a level into another row, so 2 counted with 4 ignored wins at 1, and 1 counted with 4
    // ignored loses even at 5.
    const Case cases[] = {{1, 0, 5, false}, {2, 0, 1, true},     {2, 0, 0.9f, false}, {3, 0, 1, true},
                          {4, 0, 1, true},  {5, 0, 1.9f, false}, {5, 0, 2, true},     {6, 0, 2.9f, false},
                          {6, 0, 3, true},  {7, 0, 3, true},     {8, 0, 8, false},    {2, 4, 1, true},
                          {1, 4, 5, false}};
    for (const Case& each : cases) {
        const Ref<GameStepController> controller = Listing(each.counted, each.ignored);
        // Set by hand, so the rule is tested without any step having run.
        controller->totalScore = each.total;
        EXPECT_EQ(controller->isWin(), each.won)
            << each.counted << " counted, " << each.ignored << " passed over, total " << each.total;
    }
}

// The scene as it ships, or with its controller changed before it starts.
class SingleSceneTest : public PlayedLevelTest {
protected:
    Ref<GameStepController> Open(const std::function<void(GameStepController&)>& change = {}) {
        // Static because the scene is built during the load, by a function without captures that
        // reads it then. It is assigned on every call, so a change from an earlier test does not
        // carry over; an empty one leaves the scene as AddSingleScene() makes it.
        static std::function<void(GameStepController&)> changing;
        changing = change;
        Assets::AddScene("Scenes/Levels/SingleSceneVariant", [] {
            const Ref<GameStepController> made = AddSingleScene();
            if (changing) changing(*made);
        });
        const Asset<SceneLoad> load = Scenes::Load("Scenes/Levels/SingleSceneVariant");
        EXPECT_TRUE(RunUntil([&] { return load->isDone; }, 1));
        RunFrames();
        // Null if the scene brought up no controller, so callers check it before use.
        return Scenes::Find<GameStepController>();
    }

    // Gives the names of the stages begun, in the order they were reported. Completions are left
    // out, and a start event without a text "miniMissionName" throws instead of being skipped.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : sdk.events) {
            if (event.name == "miniLevelStarted")
                names.push_back(std::get<std::string>(event.params.at("miniMissionName")));
        }
        return names;
    }

    bool LevelSaved() const {
        // The saved level lies above the one being played only once that one has been finished and
        // stored.
        return LevelManager::Instance()->SavedLevel() > LevelManager::Instance()->currentLevel;
    }
};

TEST_F(SingleSceneTest, StartingAtTheGrindPassesOverTheCutButCountsItsPointAndScore) {
    const Ref<GameStepController> controller =
        Open([](GameStepController& made) { made.startStep = EStep::Abrase; });
    ASSERT_TRUE(controller);
    const Ref<AbstractStep> cut = controller->cutStep;
    const Ref<AbstractStep> grind = controller->abraseStep;
    ASSERT_TRUE(RunUntil([&] { return grind->node->IsActiveSelf(); }, 2));
    EXPECT_FALSE(cut->node->IsActiveSelf());
    // The cut was never played, yet the grind still receives the workpiece.
    EXPECT_EQ(grind->Target(), controller->target);
    // The bar keeps all five points, the cut's among them; the point already passed below is the
    // cut's.
    EXPECT_EQ(controller->mainWindow->progressBar->pointCount, 5);
    EXPECT_EQ(controller->CurrentStep(), 1);
    // The cut's score is added just as it stands on a step that has not run.
    EXPECT_FLOAT_EQ(controller->totalScore, cut->Score());
    EXPECT_THAT(logLines, Contains(fmt::format("cutStep score:  {}", cut->Score())));
    // A step passed over tells the analytics nothing.
    EXPECT_THAT(Started(), ElementsAre("Grind Nut"));
    EXPECT_FALSE(LevelSaved());
}

TEST_F(SingleSceneTest, ACountedLineChoiceLogsItsScoreAsTheLineChoiceAndPassesAPoint) {
    const Ref<GameStepController> controller = Open([](GameStepController& made) {
        const Ref<LineChoiceStep> choice = Node::Create("LineChoice", made.node)->Add<LineChoiceStep>();
        // The choice goes into the field for its kind as well as into Steps, as the scene's own
        // steps do, and its place at the front makes it run before the cut.
        made.chooseLineObjectiveStep = Ref<AbstractStep>(choice);
        made.Steps.insert(made.Steps.begin(), Ref<AbstractStep>(choice));
    });
    ASSERT_TRUE(controller);
    // The cut becoming active means that the choice is over, while the cut's own score is not yet
    // in the total. The total is therefore exactly the choice's 1.
    ASSERT_TRUE(RunUntil([&] { return controller->cutStep->node->IsActiveSelf(); }, 2));
    EXPECT_THAT(logLines, Contains("choose line score:  1"));
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_FLOAT_EQ(controller->totalScore, 1);
}

TEST_F(SingleSceneTest, AListedKindWithoutARoutineEndsTheLevelUnsaved) {
    const Ref<GameStepController> controller = Open([](GameStepController& made) {
        // The ring show has a field of its own but no routine as an entry of Steps. Put first, it
        // stops the level before the cut can begin.
        made.Steps.insert(made.Steps.begin(), Ref<AbstractStep>(made.ringShowStep));
    });
    expectedFaults = 1;
    // Long enough for the cut to have started if the level had gone on past the faulty entry.
    RunSeconds(1);
    EXPECT_FALSE(controller->cutStep->node->IsActiveSelf());
    EXPECT_TRUE(Started().empty());
    EXPECT_FALSE(LevelSaved());
}

TEST_F(SingleSceneTest, TheRingShowIsScoredByTheStepsPassedAndNoCustomerMeansNoHandOver) {
    // Past every kind: the level passes over all its steps and only adds up their scores.
    const Ref<GameStepController> controller =
        Open([](GameStepController& made) { made.startStep = EStep::RingShow; });
    ASSERT_TRUE(RunUntil([&] { return LevelSaved(); }, 1));
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(controller->CurrentStep(), 5);

    const RoutineHandle handOver =
        controller->StartRoutine(controller->startDeliveryStep(DeliveryType::OnlyGirl));
    RunFrames(2);
    EXPECT_FALSE(handOver.IsRunning());
    EXPECT_FALSE(Scenes::IsLoaded(EndingShow::SCENE));

    const RoutineHandle show = controller->StartRoutine(controller->showRingStep());
    const Ref<RingShowStep> ringShow = controller->ringShowStep;
    EXPECT_TRUE(ringShow->node->IsActiveSelf());
    EXPECT_EQ(ringShow->Target(), controller->target);
    // The show gets the scaled score and not the raw total: anything from 0.75 to 1 for the five
    // steps.
    EXPECT_FLOAT_EQ(ringShow->Score(), controller->GetScore(controller->totalScore));
    ASSERT_TRUE(RunUntil([&] { return !show.IsRunning(); }, 20));
    EXPECT_FALSE(ringShow->node->IsActiveSelf());
}

TEST_F(SingleSceneTest, TheNutIsCutGroundSprayedAndGivenAHolderAndAGemAndTheLevelIsSaved) {
    StartPictures();
    const Ref<GameStepController> controller = Open();
    ASSERT_TRUE(controller);
    // Kept from before the first step, to show at the end that one and the same node went through
    // the whole level.
    const Ref<Node> nut = controller->target;
    ASSERT_TRUE(PlayUntil([&] { return LevelSaved(); }));
    TakePicture("single_scene_end");

    EXPECT_THAT(Started(), ElementsAre("Cut Nut", "Grind Nut", "Spray", "Pedestal", "Jewel"));
    EXPECT_EQ(controller->target, nut);
    EXPECT_EQ(controller->CurrentStep(), 5);
    // Added up again from the steps themselves, so a score that was counted twice or left out
    // would show against the controller's total.
    float total = 0;
    for (const Ref<AbstractStep> step : controller->Steps) {
        EXPECT_FALSE(step->node->IsActiveSelf());
        total += step->Score();
    }
    EXPECT_FLOAT_EQ(controller->totalScore, total);
    // The players cut and grind within the bands and drag the items that fit.
    EXPECT_FLOAT_EQ(controller->totalScore, 5);
    EXPECT_TRUE(controller->isWin());
    // All five right give 0.75 + 0.25 * 5 / 5 = 1.
    EXPECT_FLOAT_EQ(controller->GetScore(controller->totalScore), 1);
    // The controller holds its steps by their base type, and Selected() is reached only through
    // the concrete one.
    const Ref<PedestalStep> holders = controller->pedestalStep.As<PedestalStep>();
    const Ref<JewelStep> gems = controller->jewelStep.As<JewelStep>();
    // The chosen holder and gem have to hang below the nut, or they would stay behind when it is
    // moved.
    EXPECT_TRUE(holders->Selected()->node->IsChildOf(nut));
    EXPECT_TRUE(gems->Selected()->node->IsChildOf(nut));
    // The finished ring stays where the last step left it.
    EXPECT_TRUE(nut->IsShown());
}

}  // namespace
}  // namespace bauble
