#include "steps/controllers/nut_step_controller.h"

#include "platform/sdk/sdk.h"
#include "progression/analytics/send_event_manager.h"
#include "steps/abrase/abrase_step.h"
#include "steps/choice/choose_objective_step.h"
#include "steps/cut/cut_step.h"

namespace bauble {
namespace {

constexpr int OWN_STEPS = 2;

// A fresh instance of a step's template, in the place of the one that failed.
template <class Step>
Ref<Step> Renew(Ref<Step> failed, const char* key) {
    const Ref<Node> parent = failed->node->Parent();
    failed->node->Destroy();
    const Ref<Node> copy = Instantiate(Assets::LoadTemplate(key), parent);
    copy->SetActive(false);
    return copy->Get<Step>();
}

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

Routine NutStepController::tryAgain(bool logCallback) {
    if (!Sdk::Get().IsInterstitialReady()) {
        Log::Error("QZPInterstitials.IsReady is false");
        co_return;
    }
    Log::Error("QZPInterstitials.IsReady is true");
    Flag done;
    Sdk::Get().ShowInterstitial("TryAgain", [logCallback, shown = done.Setter()] {
        if (logCallback) Log::Error("QZPInterstitials.Show callback");
        shown();
    });
    co_await done;
}

Routine NutStepController::startGame() {
    // The choice runs on its own, not through the table.
    co_await startChooseObjectiveStep();
    Ref<Node> workpiece = target = chooseObjectiveStep->Target();
    workpiece->SetActive(false);

    bool isRetry = false;
    Ref<Node> attempt;
    while (true) {
        // Where the chosen nut stands.
        attempt = Instantiate(workpiece);
        attempt->SetActive(true);
        co_await startCutStep(attempt, isRetry);
        if (cutStep->isPerfect) break;
        co_await tryAgain(true);
        attempt->Destroy();
        cutStep = Renew(cutStep, CUT_STEP_KEY);
        isRetry = true;
        SetScore(Score() - 1);
    }
    SetCurrentStep(CurrentStep() + 1);
    co_await betweenSteps();
    workpiece->Destroy();
    workpiece = target = attempt;
    workpiece->SetActive(false);
    Vec3 position = workpiece->Position();
    Quat rotation = workpiece->Rotation();

    isRetry = false;
    while (true) {
        attempt = Instantiate(workpiece);
        attempt->SetPosition(position);
        attempt->SetRotation(rotation);
        attempt->SetActive(true);
        abraseStep->IsRetry = isRetry;
        co_await startAbraseStep(attempt, isRetry);
        if (abraseStep->IsPerfect()) break;
        co_await tryAgain(false);
        position = attempt->Position();
        rotation = attempt->Rotation();
        attempt->Destroy();
        abraseStep = Renew(abraseStep, ABRASE_STEP_KEY);
        isRetry = true;
        SetScore(Score() - 1);
    }
    SetCurrentStep(CurrentStep() + 1);
    co_await betweenSteps();
    workpiece->Destroy();
    target = attempt;
    co_await BaseStepController::startGame();
}

}  // namespace bauble
