// What the ring scenes share: their steps are templates, copied into the scene inactive until the controller
// runs them; and every ring ends with the same list of finishing steps, the show and the photo.
#pragma once

#include "platform/scene/assets.h"
#include "steps/controllers/base_step_controller.h"

namespace bauble {

template <class Step>
Ref<Step> AddStep(const char* key) {
    const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
    step->SetActive(false);
    return step->Get<Step>();
}

// Adds the finishing steps to the end of the controller's list, and the show, the packing and the photo.
void AddRingEnding(BaseStepController& controller);

}  // namespace bauble
