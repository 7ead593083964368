// "Scenes/Levels/NutRing", loaded beside "Main" for a day of the nut ring: its controller and its steps, each
// inactive until the controller runs it.
#include "steps/abrase/abrase_step.h"
#include "steps/choice/choose_objective_step.h"
#include "steps/controllers/nut_step_controller.h"
#include "steps/cut/cut_step.h"
#include "steps/pack/pack_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {
namespace {

template <class Step>
Ref<Step> AddStep(const char* key) {
    const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
    step->SetActive(false);
    return step->Get<Step>();
}

void NutRingScene() {
    Ref<NutStepController> controller = Node::Create("NutStepController")->Add<NutStepController>();
    controller->chooseObjectiveStep = AddStep<ChooseObjectiveStep>("ChooseObjectiveStep");
    controller->cutStep = AddStep<CutStep>(NutStepController::CUT_STEP_KEY);
    controller->abraseStep = AddStep<AbraseStep>(NutStepController::ABRASE_STEP_KEY);
    controller->ringShowStep = AddStep<RingShowStep>("RingShowStep");
    controller->packStep = AddStep<PackStep>(PackStep::TEMPLATE_KEY);
    controller->takePhotoStep = AddStep<TakePhotoStep>("TakePhotoStep");
}

const Registration content([] { Assets::AddScene("Scenes/Levels/NutRing", NutRingScene); });

}  // namespace
}  // namespace bauble
