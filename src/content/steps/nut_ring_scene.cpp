// "Scenes/Levels/NutRing", loaded beside "Main" for a day of the nut ring: its controller and its steps, each
// inactive until the controller runs it.
#include "content/steps/ring_scene.h"
#include "steps/abrase/abrase_step.h"
#include "steps/choice/choose_objective_step.h"
#include "steps/controllers/nut_step_controller.h"
#include "steps/cut/cut_step.h"

namespace bauble {
namespace {

void NutRingScene() {
    Ref<NutStepController> controller = Node::Create("NutStepController")->Add<NutStepController>();
    controller->chooseObjectiveStep = AddStep<ChooseObjectiveStep>("ChooseObjectiveStep");
    controller->cutStep = AddStep<CutStep>(NutStepController::CUT_STEP_KEY);
    controller->abraseStep = AddStep<AbraseStep>(NutStepController::ABRASE_STEP_KEY);
    AddRingEnding(*controller);
}

const Registration content([] {
    Assets::AddScene("Scenes/Levels/NutRing", NutRingScene);
    // The first day loads this scene beside the counter's room: its steps are built while the bar fills.
    for (const char* key :
         {"ChooseObjectiveStep", NutStepController::CUT_STEP_KEY, NutStepController::ABRASE_STEP_KEY})
        Assets::BuildAhead(key);
});

}  // namespace
}  // namespace bauble
