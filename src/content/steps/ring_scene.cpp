#include "content/steps/ring_scene.h"

#include "content/kit/parts.h"
#include "content/stage/stage.h"
#include "content/steps/paint/paint_steps.h"
#include "content/steps/ring_finishing.h"
#include "platform/render/virtual_camera.h"
#include "steps/pack/pack_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {
namespace {

constexpr float SHOW_VIEW_BLEND_SECONDS = 0.6f;

}  // namespace

void AddRingEnding(BaseStepController& controller) {
    AddPaintSteps(controller);
    AddEngraving(controller);
    AddFinishChoice(controller);
    controller.ringShowStep = AddStep<RingShowStep>("RingShowStep");
    // Whatever step came before, the ring is shown, and photographed, from the finishing steps' view, where
    // it fills about half the screen's width; on the days with a finishing step the view does not move.
    Ref<VirtualCamera> view =
        kit::AddWith<VirtualCamera>(controller.ringShowStep->node, "ShowCamera", stage::FINISH_VIEW);
    view->fieldOfView = stage::FINISH_FIELD_OF_VIEW;
    view->blendSeconds = SHOW_VIEW_BLEND_SECONDS;
    controller.packStep = AddStep<PackStep>(PackStep::TEMPLATE_KEY);
    controller.takePhotoStep = AddStep<TakePhotoStep>("TakePhotoStep");
}

}  // namespace bauble
