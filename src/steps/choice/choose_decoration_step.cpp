/*
 * Waits for the window's answer, closes the window and runs the holder or the decoration step on
 * the workpiece. The shared RunSubStep does the activation, so target must be set before
 * StartStep.
 */
#include "steps/choice/choose_decoration_step.h"

#include "shell/windows/ui_manager.h"
#include "steps/choice/branch_choice.h"
#include "steps/choice/choose_decoration_window.h"

namespace bauble {
namespace {

constexpr float HAND_OVER_SECONDS = 0.7f;

}  // namespace

void ChooseDecorationStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, HAND_OVER_SECONDS);
}

Routine ChooseDecorationStep::StartStep() {
    const Ref<ChooseDecorationWindow> window =
        UIManager::Instance()->GetMainWindow()->LoadWindow<ChooseDecorationWindow>(
            "UI_ChooseDecorationWindow");
    const Answer<int> answer;
    window->SetChooseAction(answer.Setter());
    const int id = co_await answer;
    window->Destroy();
    // Here 1 is the holder and 0 the decoration, the numbers that the window's click handlers
    // send.
    if (id == 1) {
        co_await startPlaceHolderStep();
    } else if (id == 0) {
        co_await startDecorationStep();
    }
}

Routine ChooseDecorationStep::RunSubStepOf(Ref<AbstractStep> step) { return RunSubStep(step, target); }

}  // namespace bauble
