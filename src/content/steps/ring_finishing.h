// What the ring scenes share: their steps, each inactive until the controller runs it, and the finishing
// steps that both lists end with.
#pragma once

#include "platform/scene/assets.h"
#include "steps/controllers/base_step_controller.h"

namespace bauble {

// A copy of the step's template in the level scene, inactive.
template <class Step>
Ref<Step> AddStep(const char* key) {
    const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
    step->SetActive(false);
    return step->Get<Step>();
}

// The engraving, appended to the controller's list. A scene adds its paint choice before it.
void AddEngraving(BaseStepController& controller);

// The choice of finish between the holder and gem and the charms, which holds both of those steps, appended
// to the controller's list, after the engraving.
void AddFinishChoice(BaseStepController& controller);

}  // namespace bauble
