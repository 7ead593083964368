/*
 * Builds a table of routines by step kind in Start, then plays the scene's Steps list by looking
 * each kind up in it and passing over the locked ones. A listed step runs through runListed, which
 * wraps runStep in the analytics, the score line and the progress point. After the list come the
 * ring show and the photo, which takes its workpiece from the show, and last the score goes to the
 * game flow.
 */
#include "steps/controllers/base_step_controller.h"

#include "platform/device/memory.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/flow/game_controller.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/controllers/between_stages.h"
#include "steps/pack/pack_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {
namespace {

const GameState& State() { return GameManager::Instance()->GameState(); }

}  // namespace

// Needs mainWindow, so the HUD has to be loaded before the first call, as Start does.
void BaseStepController::SetCurrentStep(int value) {
    currentStep = value;
    mainWindow->progressBar->SetProgress(value);
}

void BaseStepController::Start() {
    mainWindow = UIManager::Instance()->LoadMainWindow<bauble::MainWindow>("UI_MainWindow");
    mainWindow->progressBar->node->SetActive(true);
    // The count is virtual, so the row gets the subclass's length, and gets it before
    // SetCurrentStep(0) places the first progress.
    mainWindow->progressBar->SetProgressMaxValue(getStepCount());
    // Levels count from 0, so level 0 shows as "DAY 1"; the sum is made in long long, so even the
    // largest int does not overflow.
    mainWindow->SetLevelText(
        "DAY " + std::to_string(static_cast<long long>(LevelManager::Instance()->currentLevel) + 1));
    // These calls only build the routines. Their steps play when startGame awaits them, in the
    // order of Steps and not in this one.
    Register(EStep::ChooseColorPaint, startChooseColorPaintStep());
    Register(EStep::Spray, startSprayStep());
    Register(EStep::Marble, startMarbleStep());
    Register(EStep::Signature, startSignatureStep());
    Register(EStep::ChooseDecoration, startChooseDecorationStep());
    Register(EStep::PlaceHolderJewel, startPlaceHolderJewelStep());
    SetCurrentStep(0);
    ringShowStep->SetJewelType(FinalObjectiveType::Ring);
    StartRoutine(startGame());
}

Routine BaseStepController::startGame() {
    for (const Ref<AbstractStep> step : Steps) {
        const EStep kind = step->StepType();
        // Leaving here also skips betweenSteps, so a locked step brings no interstitial and no
        // progress point.
        if (!isStepUnlocked(kind)) continue;
        // A kind without a routine is an authoring error, which ends the level here. Its routine runs once: a
        // second entry finds it over.
        Routine routine = std::move(routines.at(kind));
        co_await routine;
        co_await betweenSteps();
    }
    co_await showRingStep();
    co_await StartTakePhotoStep();
    GameController::Instance()->OnGameFinished(score, FinalObjectiveType::Ring);
}

// Kinds without a case of their own, Spray and Marble among them, count as unlocked.
bool BaseStepController::isStepUnlocked(EStep step) const {
    switch (step) {
        case EStep::Signature: return isSignaltureStepUnlocked();
        case EStep::ChooseColorPaint: return isColorPaintStepUnlocked();
        case EStep::ChooseDecoration: return isChooseDecorationStepUnlock();
        default: return true;
    }
}

bool BaseStepController::isSignaltureStepUnlocked() const { return State().IsStepUnlocked("Signature"); }

// One of the two is enough: with "Spray" unlocked and "Marble" locked, the choice still plays.
bool BaseStepController::isColorPaintStepUnlocked() const {
    return State().IsStepUnlocked("Spray") || State().IsStepUnlocked("Marble");
}

bool BaseStepController::isChooseDecorationStepUnlock() const {
    return State().IsStepUnlocked("Holder") || State().IsStepUnlocked("Decoration");
}

Routine BaseStepController::betweenSteps() { return ShowBetweenStages(); }

// Leaves the step active when it ends; the caller puts it away, as runListed and showRingStep do.
Routine BaseStepController::runStep(Ref<AbstractStep> step, Ref<Node> workpiece) {
    // What the step before let go goes back to the system before this one makes its own.
    Memory::GiveBackFreePages();
    step->node->SetActive(true);
    step->SetTarget(workpiece);
    co_await StartRoutine(step->StartStep());
}

// A null eventName sends neither event and a null fieldName writes no score line, but the progress
// point is passed either way. The step's own Score is only logged; the level's score does not
// change here.
Routine BaseStepController::runListed(Ref<AbstractStep> step, const char* eventName, const char* fieldName) {
    if (eventName) SendEventManager::Instance().MiniLevelStarted(eventName, true);
    // The member target is read only now, so a subclass may replace the workpiece after Start has
    // built this routine, as CutGrindController does.
    co_await runStep(step, target);
    if (eventName) SendEventManager::Instance().MiniLevelCompleted(eventName);
    step->node->SetActive(false);
    if (fieldName) Log::Info("{} score:  {}", fieldName, step->Score());
    SetCurrentStep(currentStep + 1);
}

Routine BaseStepController::startChooseColorPaintStep() {
    if (!isColorPaintStepUnlocked()) co_return;
    co_await runListed(chooseColorPaintStep, nullptr, "chooseColorPaintStep");
}

Routine BaseStepController::startSprayStep() {
    return runListed(sprayColorStep, "Spray Nut", "sprayColorStep");
}

Routine BaseStepController::startMarbleStep() { return runListed(marbleStep, "Marble", "marbleStep"); }

Routine BaseStepController::startSignatureStep() {
    if (!isSignaltureStepUnlocked()) co_return;
    co_await runListed(signatureStep, "Engrave", nullptr);
}

Routine BaseStepController::startChooseDecorationStep() {
    if (!isChooseDecorationStepUnlock()) co_return;
    co_await runListed(chooseDecorationStep, nullptr, nullptr);
}

Routine BaseStepController::startPlaceHolderJewelStep() {
    return runListed(placeHolderJewelStep, "Place Holder & Diamond", nullptr);
}

Routine BaseStepController::startPedestalStep() {
    return runListed(pedestalStep, "Ring Holder", "pedestalStep");
}

Routine BaseStepController::startJewelStep() {
    return runListed(jewelStep, "Diamond to Holder", "jewelStep");
}

Routine BaseStepController::showRingStep() {
    co_await runStep(ringShowStep, target);
    ringShowStep->node->SetActive(false);
}

// Has to follow showRingStep, because it takes the workpiece that the show holds. The score is
// copied here and so must be final by now: after one failed cut it is 2 - 1 = 1.
Routine BaseStepController::StartTakePhotoStep() {
    takePhotoStep->node->SetActive(true);
    takePhotoStep->SetTarget(ringShowStep->Target());
    takePhotoStep->jewelType = FinalObjectiveType::Ring;
    takePhotoStep->gameScore = score;
    takePhotoStep->hasPacking = false;
    co_await StartRoutine(takePhotoStep->StartStep());
    takePhotoStep->node->SetActive(false);
}

Routine BaseStepController::StartPackStep() {
    if (!State().IsStepUnlocked("Pack")) co_return;
    packStep->node->SetActive(true);
    packStep->SetTarget(ringShowStep->Target());
    packStep->SetJewelType(FinalObjectiveType::Ring);
    co_await StartRoutine(packStep->StartStep());
}

}  // namespace bauble
