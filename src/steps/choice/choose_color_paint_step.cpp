/*
 * Asks for a paint in a window, then runs the matching step on the same workpiece. StartStep waits
 * for the window's answer, destroys the window and only then starts the step through runPaintStep.
 * The analytics start is sent before the step is activated, and the completion once it has ended.
 */
#include "steps/choice/choose_color_paint_step.h"

#include "progression/analytics/send_event_manager.h"
#include "shell/windows/ui_manager.h"
#include "steps/choice/branch_choice.h"
#include "steps/choice/choose_color_paint_window.h"

namespace bauble {

void ChooseColorPaintStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, 0);
}

Routine ChooseColorPaintStep::StartStep() {
    const Ref<ChooseColorPaintWindow> window =
        UIManager::Instance()->GetMainWindow()->LoadWindow<ChooseColorPaintWindow>(
            "UI_ChooseColorPaintWindow");
    const Answer<int> answer;
    window->SetChooseAction(answer.Setter());
    const int res = co_await answer;
    window->Destroy();
    // Answers are 1 for marble and 0 for spray; another value would end the choice without
    // painting.
    if (res == 1) {
        co_await startMarbleStep();
    } else if (res == 0) {
        co_await startSprayStep();
    }
}

Routine ChooseColorPaintStep::startSprayStep() { return runPaintStep(sprayColorStep, "Spray Nut"); }

Routine ChooseColorPaintStep::startMarbleStep() { return runPaintStep(marbleStep, "Marble"); }

// The name is taken by value, since the string built by the caller is gone before this coroutine
// finishes.
Routine ChooseColorPaintStep::runPaintStep(Ref<AbstractStep> step, std::string name) {
    SendEventManager::Instance().MiniLevelStarted(name, true);
    // Made apart from the co_await, which must not hold a lambda that captures a string.
    Routine paint =
        RunSubStep(step, Target(), [name] { SendEventManager::Instance().MiniLevelCompleted(name); });
    co_await paint;
}

}  // namespace bauble
