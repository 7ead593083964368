#pragma once

#include "steps/framework/abstract_step.h"

namespace bauble {

// What the paint and the decoration choices share: the step chosen runs on the same workpiece, which the
// choice still names afterwards.
Routine RunSubStep(Ref<AbstractStep> step, Ref<Node> workpiece);

}  // namespace bauble
