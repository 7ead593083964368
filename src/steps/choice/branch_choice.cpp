/*
 * Activates the chosen step's node, hands it the workpiece before it starts, and waits for its
 * end.
 */
#include "steps/choice/branch_choice.h"

namespace bauble {

Routine RunSubStep(Ref<AbstractStep> step, Ref<Node> workpiece, std::function<void()> ended) {
    step->node->SetActive(true);
    step->SetTarget(workpiece);
    co_await step->StartStep();
    if (ended) ended();
    step->node->SetActive(false);
}

}  // namespace bauble
