/*
 * Takes a nut through its choice, cut and grind, and can show an interstitial for a retry. Start
 * registers only the choice; the cut and the grind are reached through the overrides, which run an
 * attempt, tell whether it was perfect and put a new instance in place of the used step. The
 * verdict sits in the step itself, so it has to be read before the renewal.
 */
#include "steps/controllers/nut_step_controller.h"

#include "platform/sdk/sdk.h"
#include "progression/analytics/send_event_manager.h"
#include "steps/abrase/abrase_step.h"
#include "steps/choice/choose_objective_step.h"
#include "steps/cut/cut_step.h"

namespace bauble {
namespace {

// The cut and the grind; the choice is not counted.
constexpr int OWN_STEPS = 2;

}  // namespace

void NutStepController::Start() {
    Register(EStep::ChooseObjective, startChooseObjectiveStep());
    BaseStepController::Start();
}

int NutStepController::getStepCount() const {
    return OWN_STEPS + isSignaltureStepUnlocked() + isChooseDecorationStepUnlock() +
           isColorPaintStepUnlocked();
}

Routine NutStepController::startChooseObjectiveStep() {
    SendEventManager::Instance().MiniLevelStarted("Choose Nut", true);
    chooseObjectiveStep->node->SetActive(true);
    co_await StartRoutine(chooseObjectiveStep->StartStep());
    chooseObjectiveStep->node->SetActive(false);
    SendEventManager::Instance().MiniLevelCompleted("Choose Nut");
}

Routine NutStepController::startCutStep(Ref<Node> attempt, bool isRetry) {
    SendEventManager::Instance().MiniLevelStarted("Cut Nut", !isRetry);
    co_await runStep(cutStep, attempt);
    SendEventManager::Instance().MiniLevelCompleted("Cut Nut");
    cutStep->node->SetActive(false);
    Log::Info("cutStep score:  {}", cutStep->Score());
}

Routine NutStepController::startAbraseStep(Ref<Node> attempt, bool isRetry) {
    SendEventManager::Instance().MiniLevelStarted("Grind Nut", !isRetry);
    co_await runStep(abraseStep, attempt);
    abraseStep->node->SetActive(false);
    Log::Info("abraseStep score:  {}", abraseStep->Score());
    SendEventManager::Instance().MiniLevelCompleted("Grind Nut");
}

Routine NutStepController::tryAgain(bool isCut) {
    // With none ready the routine ends at once and waits for no callback.
    if (!Sdk::Get().IsInterstitialReady()) {
        Log::Error("QZPInterstitials.IsReady is false");
        co_return;
    }
    Log::Error("QZPInterstitials.IsReady is true");
    Flag done;
    // isCut and the setter are captured by value, as the callback may run after this call has
    // returned; the flag itself stays alive in the waiting routine.
    Sdk::Get().ShowInterstitial("TryAgain", [isCut, shown = done.Setter()] {
        if (isCut) Log::Error("QZPInterstitials.Show callback");
        shown();
    });
    co_await done;
}

Ref<Node> NutStepController::chosenWorkpiece() const { return chooseObjectiveStep->Target(); }

Routine NutStepController::runGrind(Ref<Node> attempt, bool isRetry) {
    abraseStep->IsRetry = isRetry;
    return startAbraseStep(attempt, isRetry);
}

// isPerfect starts out true and is set after each sawing, so the answer counts only once the cut's
// routine has ended.
bool NutStepController::cutPassed() const { return cutStep->isPerfect; }

bool NutStepController::grindPassed() const { return abraseStep->IsPerfect(); }

void NutStepController::renewCut() { cutStep = Renew(cutStep, CUT_STEP_KEY); }

void NutStepController::renewGrind() { abraseStep = Renew(abraseStep, ABRASE_STEP_KEY); }

}  // namespace bauble
