// The paint choice of a ring scene, and the spray and marble steps that it leads to.
#pragma once

#include "steps/controllers/base_step_controller.h"

namespace bauble {

// Adds the three steps to the scene, inactive, names them on the controller and lists the choice among its
// finishing steps. Both ring scenes share it.
void AddPaintSteps(BaseStepController& controller);

}  // namespace bauble
