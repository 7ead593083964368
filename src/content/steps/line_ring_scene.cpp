// "Scenes/Levels/LineRing", loaded beside "Main" for a day of the spoon ring: its controller and its steps,
// each inactive until the controller runs it. Its list begins with the bend, then goes on as the nut ring's.
#include "content/steps/ring_scene.h"
#include "steps/abrase/line_abrase_step.h"
#include "steps/bend/line_bend_step.h"
#include "steps/choice/choose_line_step.h"
#include "steps/controllers/line_step_controller.h"
#include "steps/cut/line_cut_step.h"

namespace bauble {
namespace {

void LineRingScene() {
    Ref<LineStepController> controller = Node::Create("LineStepController")->Add<LineStepController>();
    controller->chooseLineObjectiveStep = AddStep<ChooseLineStep>("ChooseLineStep");
    controller->lineCutStep = AddStep<LineCutStep>(LineStepController::CUT_STEP_KEY);
    controller->lineAbraseStep = AddStep<LineAbraseStep>(LineStepController::ABRASE_STEP_KEY);
    controller->lineBendStep = AddStep<LineBendStep>("LineBendStep");
    controller->Steps.push_back(controller->lineBendStep);
    AddRingEnding(*controller);
}

const Registration content([] { Assets::AddScene("Scenes/Levels/LineRing", LineRingScene); });

}  // namespace
}  // namespace bauble
