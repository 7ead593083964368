/*
 * Takes a spoon through its choice, cut, grind and bend. Start puts the choice and the bend on the
 * registered list, while the cut and the grind are reached through the overrides for the base. For
 * those two the order counts: an attempt runs to its end, its verdict is read, and only then may
 * the step be renewed, since renewing replaces the instance that holds the verdict.
 */
#include "steps/controllers/line_step_controller.h"

#include "platform/sdk/sdk.h"
#include "progression/analytics/send_event_manager.h"
#include "steps/abrase/line_abrase_step.h"
#include "steps/bend/line_bend_step.h"
#include "steps/choice/choose_line_step.h"
#include "steps/cut/line_cut_step.h"

namespace bauble {
namespace {

// The cut, the grind and the bend.
constexpr int OWN_STEPS = 3;

}  // namespace

void LineStepController::Start() {
    Register(EStep::ChooseLineObjective, startChooseLineObjectiveStep());
    Register(EStep::LineBend, startLineBendStep());
    BaseStepController::Start();
}

int LineStepController::getStepCount() const {
    // The choice is not counted. Each unlock that holds adds one: with two of the three open, the
    // count is 3 + 2 = 5.
    return OWN_STEPS + isSignaltureStepUnlocked() + isChooseDecorationStepUnlock() +
           isColorPaintStepUnlocked();
}

int LineStepController::GetScore() const {
    return (lineCutStep->Score() > 0) + (lineAbraseStep->Score() > 0);
}

Routine LineStepController::startChooseLineObjectiveStep() {
    SendEventManager::Instance().MiniLevelStarted("Choose Spoon", true);
    chooseLineObjectiveStep->node->SetActive(true);
    co_await StartRoutine(chooseLineObjectiveStep->StartStep());
    chooseLineObjectiveStep->node->SetActive(false);
    Log::Info("choose line score:  {}", chooseLineObjectiveStep->Score());
    SendEventManager::Instance().MiniLevelCompleted("Choose Spoon");
}

Routine LineStepController::startCutLineStep(Ref<Node> attempt, bool isRetry) {
    SendEventManager::Instance().MiniLevelStarted("Cut Spoon", !isRetry);
    co_await runStep(lineCutStep, attempt);
    // Sent after an imperfect attempt too: it marks the end of the attempt, not a success.
    SendEventManager::Instance().MiniLevelCompleted("Cut Spoon");
    lineCutStep->node->SetActive(false);
    Log::Info("lineCutStep score:  {}", lineCutStep->Score());
}

Routine LineStepController::startLineAbraseStep(Ref<Node> attempt, bool isRetry) {
    SendEventManager::Instance().MiniLevelStarted("Grind Spoon", !isRetry);
    co_await runStep(lineAbraseStep, attempt);
    lineAbraseStep->node->SetActive(false);
    Log::Info("lineAbraseStep score:  {}", lineAbraseStep->Score());
    SendEventManager::Instance().MiniLevelCompleted("Grind Spoon");
}

Routine LineStepController::startLineBendStep() {
    return runListed(lineBendStep, "Bend Spoon", "lineBendStep");
}

Ref<Node> LineStepController::chosenWorkpiece() const { return chooseLineObjectiveStep->Target(); }

Routine LineStepController::runGrind(Ref<Node> attempt, bool isRetry) {
    // Set before the routine is made, and on every attempt, as a renewed step is another instance.
    lineAbraseStep->IsRetry = isRetry;
    return startLineAbraseStep(attempt, isRetry);
}

bool LineStepController::cutPassed() const { return lineCutStep->isPerfect; }

bool LineStepController::grindPassed() const { return lineAbraseStep->IsPerfect(); }

void LineStepController::renewCut() { lineCutStep = Renew(lineCutStep, CUT_STEP_KEY); }

void LineStepController::renewGrind() { lineAbraseStep = Renew(lineAbraseStep, ABRASE_STEP_KEY); }

Routine LineStepController::tryAgain(bool) {
    // The flag lives in this routine's frame; the routine goes on only once the setter has been
    // called.
    Flag done;
    Sdk::Get().ShowInterstitial("TryAgain", done.Setter());
    co_await done;
}

}  // namespace bauble
