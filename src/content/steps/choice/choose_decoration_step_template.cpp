// The choice of the ring's finish, which holds the two steps that it leads to. The ring waits where both of
// them hold it, under their view.
#include "content/stage/stage.h"
#include "steps/assembly/place_holder_jewel_step.h"
#include "steps/choice/choose_decoration_step.h"
#include "steps/decoration/decoration_step.h"

namespace bauble {
namespace {

using namespace kit;

template <class Step>
Ref<Step> AddInactiveCopy(Ref<Node> parent, const char* key) {
    const Ref<Node> copy = AddCopy(parent, key);
    copy->SetActive(false);
    return copy->Get<Step>();
}

Ref<Node> ChooseDecorationStepTemplate() {
    Ref<Node> root = Node::Create("ChooseDecorationStep");
    root->SetActive(false);
    Ref<ChooseDecorationStep> step = root->Add<ChooseDecorationStep>();
    step->targetSlot = AddNode(root, "TargetSlot", {stage::SHOW_POSITION});
    step->placeHolderStep = AddInactiveCopy<PlaceHolderJewelStep>(root, PlaceHolderJewelStep::TEMPLATE_KEY);
    step->d3dDecorationStep = AddInactiveCopy<DecorationStep>(root, DecorationStep::TEMPLATE_KEY);
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(root, "Camera", stage::FINISH_VIEW);
    camera->fieldOfView = stage::FINISH_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] { Assets::AddTemplate("ChooseDecorationStep", ChooseDecorationStepTemplate); });

}  // namespace
}  // namespace bauble
