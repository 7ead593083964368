// The drying step's template, which the marble step leads to.
#pragma once

#include "steps/drying/drying_step.h"

namespace bauble {

// The drying step under `parent`, inactive until its turn.
Ref<DryingStep> AddDryingStep(Ref<Node> parent);

}  // namespace bauble
