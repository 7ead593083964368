#include "steps/choice/branch_choice.h"

namespace bauble {

Routine RunSubStep(Ref<AbstractStep> step, Ref<Node> workpiece) {
    step->node->SetActive(true);
    step->SetTarget(workpiece);
    co_await step->StartStep();
    step->node->SetActive(false);
}

}  // namespace bauble
