#include "content/steps/paint/paint_steps.h"

#include "content/steps/paint/paint_stage.h"
#include "steps/choice/choose_color_paint_step.h"

namespace bauble {
namespace {

using namespace kit;

Ref<AbstractStep> AddInactive(const char* key) {
    const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
    step->SetActive(false);
    return step->Get<AbstractStep>();
}

// The choice shows the ring where the spray will paint it, in the same view. It names the scene's own paint
// steps, so it is made with them rather than from a template.
Ref<ChooseColorPaintStep> AddChoice(Ref<AbstractStep> spray, Ref<AbstractStep> marble) {
    Ref<Node> root = Node::Create("ChooseColorPaintStep");
    root->SetActive(false);
    Ref<ChooseColorPaintStep> step = root->Add<ChooseColorPaintStep>();
    step->sprayColorStep = spray;
    step->marbleStep = marble;
    step->targetSlot = AddNode(root, "TargetSlot", {paint_stage::PAINT_POSITION});
    step->virtualCamera = paint_stage::AddPaintCamera(root);
    return step;
}

}  // namespace

void AddPaintSteps(BaseStepController& controller) {
    const Ref<ChooseColorPaintStep> choice =
        AddChoice(AddInactive("SprayColorStep"), AddInactive("MarbleStep"));
    controller.chooseColorPaintStep = choice;
    controller.sprayColorStep = choice->sprayColorStep;
    controller.marbleStep = choice->marbleStep;
    controller.Steps.push_back(choice);
}

}  // namespace bauble
