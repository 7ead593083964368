#include "steps/controllers/game_step_controller.h"

#include "platform/base/random.h"
#include "platform/device/memory.h"
#include "platform/scene/scenes.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/customers/customer.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/delivery/delivery_step.h"
#include "steps/show/ring_show_step.h"
#include "steps/stage/ending_show.h"

namespace bauble {
namespace {

// The total score that wins, by the number of counted steps from two to seven.
constexpr int MIN_WIN_STEPS = 2;
constexpr float WIN_SCORES[] = {1, 1, 1, 2, 3, 3};

}  // namespace

void GameStepController::SetCurrentStep(int value) {
    currentStep = value;
    mainWindow->progressBar->SetProgress(value);
}

int GameStepController::getStepCount() const {
    int count = 0;
    for (const Ref<AbstractStep> step : Steps) count += !step->IsIgnoreStep();
    return count;
}

float GameStepController::GetScore(float correctStepCount) const {
    const int count = getStepCount();
    if (count == 0) return 0;
    const double n = count;
    const double c = correctStepCount;
    return static_cast<float>((n - c) / n * 0.75 + c / n);
}

bool GameStepController::isWin() const {
    const int count = getStepCount();
    if (count < MIN_WIN_STEPS || count >= MIN_WIN_STEPS + std::ssize(WIN_SCORES)) return false;
    return totalScore >= WIN_SCORES[count - MIN_WIN_STEPS];
}

void GameStepController::Start() {
    mainWindow = UIManager::Instance()->LoadMainWindow<bauble::MainWindow>("UI_MainWindow");
    mainWindow->progressBar->node->SetActive(true);
    routines.insert_or_assign(EStep::ChooseObjective, runStep(chooseObjectiveStep, nullptr, nullptr));
    routines.insert_or_assign(EStep::ChooseLineObjective,
                              runStep(chooseLineObjectiveStep, nullptr, "choose line"));
    routines.insert_or_assign(EStep::Cut, runStep(cutStep, "Cut Nut", "cutStep"));
    routines.insert_or_assign(EStep::CutLine, runStep(lineCutStep, "Cut Line Object", "lineCutStep"));
    routines.insert_or_assign(EStep::Abrase, runStep(abraseStep, "Grind Nut", "abraseStep"));
    routines.insert_or_assign(EStep::LineAbrase,
                              runStep(lineAbraseStep, "Grind Line Object", "lineAbraseStep"));
    routines.insert_or_assign(EStep::LineBend, runStep(lineBendStep, "Bend", "lineBendStep"));
    routines.insert_or_assign(EStep::Spray, runStep(sprayColorStep, "Spray", "sprayColorStep"));
    routines.insert_or_assign(EStep::Pedestal, runStep(pedestalStep, "Pedestal", "pedestalStep"));
    routines.insert_or_assign(EStep::Jewel, runStep(jewelStep, "Jewel", "jewelStep"));
    mainWindow->progressBar->SetProgressMaxValue(getStepCount());
    SetCurrentStep(0);
    StartRoutine(startGame());
}

Routine GameStepController::startGame() {
    for (const Ref<AbstractStep> step : Steps) {
        // A kind without a routine is an authoring error, which ends the level here, its saved level as it
        // was. A routine runs once: a second entry of its kind finds it over.
        Routine routine = std::move(routines.at(step->StepType()));
        co_await routine;
    }
    LevelManager::Instance()->IncreaseSavedLevel();
}

Routine GameStepController::runStep(OptionalRef<AbstractStep> step, const char* eventName,
                                    const char* scoreName) {
    if (static_cast<int>(startStep) <= static_cast<int>(step->StepType())) {
        if (eventName) SendEventManager::Instance().MiniLevelStarted(eventName, true);
        // What the step before let go goes back to the system before this one makes its own.
        Memory::GiveBackFreePages();
        step->node->SetActive(true);
        step->SetTarget(target);
        co_await StartRoutine(step->StartStep());
        if (eventName) SendEventManager::Instance().MiniLevelCompleted(eventName);
    }
    // The workpiece stays in view where the step leaves it, though the step's slot is put away: after the
    // last step nothing else takes it.
    if (target->IsChildOf(step->node)) target->SetParent(nullptr, Keep::World);
    step->node->SetActive(false);
    // The line choice counts only where it is not passed over.
    if (!scoreName || step->IsIgnoreStep()) co_return;
    Log::Info("{} score:  {}", scoreName, step->Score());
    totalScore += step->Score();
    SetCurrentStep(currentStep + 1);
}

Routine GameStepController::showRingStep() {
    const Ref<RingShowStep> show = ringShowStep;
    show->node->SetActive(true);
    show->SetScore(GetScore(totalScore));
    show->SetTarget(target);
    co_await StartRoutine(show->StartStep());
    show->node->SetActive(false);
}

Routine GameStepController::startDeliveryStep(DeliveryType type) {
    if (type == DeliveryType::None) co_return;
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    // Nobody to hand it to: a show without a customer would have no one to play.
    if (!customers || !customers->CurrentCustomer()) co_return;
    const Asset<SceneLoad> load = Scenes::Load(EndingShow::SCENE, LoadMode::Additive);
    // By reference: GCC 12 frees twice what a lambda in a co_await captures by value.
    co_await WaitUntil([&load] { return load->isDone; });
    co_await NextFrame();
    const Ref<EndingShow> show = EndingShow::Instance();
    show->SetCustomer(customers->CurrentCustomer()->node);
    show->SetTarget(target);
    show->SetIsWin(isWin());
    show->SetFinalObjectiveType(FinalObjectiveType::Ring);
    show->SetAnimationIndex(Random::Range(0, EndingShow::VARIANTS));
    co_await show->StartRoutine(show->Play());
}

Routine GameStepController::unlockWindow() { co_await NextFrame(); }

}  // namespace bauble
