#include "content/steps/ring_scene.h"

#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {

void AddRingEnding(BaseStepController& controller) {
    controller.ringShowStep = AddStep<RingShowStep>("RingShowStep");
    controller.takePhotoStep = AddStep<TakePhotoStep>("TakePhotoStep");
}

}  // namespace bauble
