#include "content/steps/ring_scene.h"

#include "content/steps/paint/paint_steps.h"
#include "content/steps/ring_finishing.h"
#include "steps/pack/pack_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {

void AddRingEnding(BaseStepController& controller) {
    AddPaintSteps(controller);
    AddEngraving(controller);
    AddFinishChoice(controller);
    controller.ringShowStep = AddStep<RingShowStep>("RingShowStep");
    controller.packStep = AddStep<PackStep>(PackStep::TEMPLATE_KEY);
    controller.takePhotoStep = AddStep<TakePhotoStep>("TakePhotoStep");
}

}  // namespace bauble
