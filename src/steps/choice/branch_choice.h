#pragma once

#include <functional>

#include "steps/framework/abstract_step.h"

namespace bauble {

// What the paint and the decoration choices share: the step chosen runs on the same workpiece, which the
// choice still names afterwards. `ended`, when set, is called at the step's end, before it is deactivated.
Routine RunSubStep(Ref<AbstractStep> step, Ref<Node> workpiece, std::function<void()> ended = {});

}  // namespace bauble
