// The finishing steps that both ring lists end with, before the show.
#pragma once

#include "content/steps/ring_scene.h"

namespace bauble {

// The engraving, appended to the controller's list. A scene adds its paint choice before it.
void AddEngraving(BaseStepController& controller);

// The choice of finish between the holder and gem and the charms, which holds both of those steps, appended
// to the controller's list, after the engraving.
void AddFinishChoice(BaseStepController& controller);

}  // namespace bauble
