// "Scenes/Levels/SingleScene": one nut taken through the cut, the grind, the spray and the two trays by a
// single controller, on the stage of "Main" without its day.
#pragma once

#include "steps/controllers/game_step_controller.h"

namespace bauble {

// Builds the scene's content; a developer's variant may change the controller before it starts.
Ref<GameStepController> AddSingleScene();

}  // namespace bauble
