/*
 * Chains the glass steps: Start fills a table of routines by step kind, mounts the glass piece in
 * the workpiece and launches startGame, which walks the steps list and awaits the routine of each
 * kind. The member target carries the work along the chain: startGame renews it from the step
 * before, and runListed hands it to the step.
 */
#include "steps/controllers/create_jewel_controller.h"

#include "platform/device/memory.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/flow/game_controller.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/choice/choose_bottle_step.h"
#include "steps/controllers/between_stages.h"
#include "steps/framework/objectives.h"
#include "steps/glass/break_bottle_step.h"
#include "steps/glass/laser_cut_step.h"
#include "steps/glass/place_jewel_step.h"
#include "steps/glass/polish_jewel_step.h"
#include "steps/pack/pack_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {

// The conversion to the base needs the complete Step class, so the definition stands here, after
// the step headers; the class's own header only declares the steps.
template <class Step>
Ref<AbstractStep> CreateJewelController::stepOf(Ref<Step> step) {
    return Ref<AbstractStep>(step.Get());
}

void CreateJewelController::SetCurrentStep(int value) {
    currentStep = value;
    mainWindow->progressBar->SetProgress(value);
}

int CreateJewelController::getStepCount() const {
    return static_cast<int>(
        std::ranges::count_if(steps, [](Ref<AbstractStep> step) { return !step->IsIgnoreStep(); }));
}

void CreateJewelController::Start() {
    mainWindow = UIManager::Instance()->LoadMainWindow<bauble::MainWindow>("UI_MainWindow");
    // Level 5 shows as "DAY 6", the same day that UnlockDayText gives for an UnlockLevel of 4.
    mainWindow->SetLevelText(
        "DAY " + std::to_string(static_cast<long long>(LevelManager::Instance()->currentLevel) + 1));
    // The step references are taken now, so those fields have to be set before Start; target is
    // not read until a routine runs.
    routines.insert_or_assign(EStep::ChooseBottle, startChooseBottleStep());
    routines.insert_or_assign(EStep::BreakBottle, startBreakBottleStep());
    routines.insert_or_assign(EStep::LaserCut, startLaserCutStep());
    routines.insert_or_assign(EStep::PolishJewel, startPolishJewelStep());
    routines.insert_or_assign(EStep::PlaceJewelToNecklace, startPlaceJewelStep());
    routines.insert_or_assign(EStep::RingShow, ShowNecklaceStep());
    // The row of step points shows in this level too.
    mainWindow->progressBar->node->SetActive(true);
    mainWindow->progressBar->SetProgressMaxValue(getStepCount());
    SetCurrentStep(0);
    ringShowStep->SetJewelType(FinalObjectiveType::Necklace);
    // Has to come before startGame, whose first step is given the workpiece with the glass piece
    // already in it.
    initWithConfig();
    StartRoutine(startGame());
}

void CreateJewelController::initWithConfig() {
    // An empty list makes at() throw, so the config needs at least one necklace.
    const NecklaceItem& first = necklaceConfig->NecklaceItems.at(0);
    objective = target->Get<JewelObjective>();
    const Ref<Node> piece = Instantiate(first.JewelPieceModel, objective->JewelPieceSlot());
    // The local placement is reset so that the piece follows its slot and not the placement its
    // model came with.
    piece->SetLocalPosition({});
    piece->SetLocalRotation({});
    piece->SetLocalScale(ONE);
    // This model is only stored on the objective; unlike the piece, it is not instantiated here.
    objective->NecklaceAsset = first.NecklaceModel;
}

Routine CreateJewelController::startGame() {
    for (size_t i = 0; i < steps.size(); ++i) {
        // The first step keeps the workpiece from initWithConfig; at i = 2 the step gets
        // steps[1]->Target(), read once that step has ended. This must precede the await, since
        // runListed reads target there.
        if (i > 0) target = steps[i - 1]->Target();
        // A kind without a routine is an authoring error, which ends the level here; each runs once.
        Routine routine = std::move(routines.at(steps[i]->StepType()));
        co_await routine;
        co_await betweenSteps();
    }
    co_await startShowRingStep();
    co_await StartTakePhotoStep();
    GameController::Instance()->OnGameFinished(GetScore(), FinalObjectiveType::Necklace);
    co_await NextFrame();
}

Routine CreateJewelController::betweenSteps() { return ShowBetweenStages(); }

// A null eventName drops both events, but the step still passes its progress point.
Routine CreateJewelController::runListed(Ref<AbstractStep> step, const char* eventName) {
    if (eventName) SendEventManager::Instance().MiniLevelStarted(eventName, true);
    // What the step before let go goes back to the system before this one makes its own.
    Memory::GiveBackFreePages();
    step->node->SetActive(true);
    step->SetTarget(target);
    co_await StartRoutine(step->StartStep());
    step->node->SetActive(false);
    if (eventName) SendEventManager::Instance().MiniLevelCompleted(eventName);
    SetCurrentStep(currentStep + 1);
}

Routine CreateJewelController::startShowRingStep() {
    ringShowStep->node->SetActive(true);
    // After the list, target still holds what the last step was given, not what it made, so the
    // result is read from placeJewelStep.
    ringShowStep->SetTarget(placeJewelStep->Target());
    co_await StartRoutine(ringShowStep->StartStep());
    ringShowStep->node->SetActive(false);
}

Routine CreateJewelController::StartTakePhotoStep() {
    takePhotoStep->node->SetActive(true);
    takePhotoStep->SetTarget(ringShowStep->Target());
    takePhotoStep->jewelType = FinalObjectiveType::Necklace;
    takePhotoStep->gameScore = GetScore();
    takePhotoStep->hasPacking = false;
    co_await StartRoutine(takePhotoStep->StartStep());
    takePhotoStep->node->SetActive(false);
}

Routine CreateJewelController::StartPackStep() {
    // The empty reference is tested first, so the unlock is asked for only when there is a step to
    // run.
    if (!packStep || !GameManager::Instance()->GameState().IsStepUnlocked("Pack")) co_return;
    packStep->node->SetActive(true);
    packStep->SetTarget(ringShowStep->Target());
    packStep->SetJewelType(FinalObjectiveType::Necklace);
    co_await StartRoutine(packStep->StartStep());
}

}  // namespace bauble
