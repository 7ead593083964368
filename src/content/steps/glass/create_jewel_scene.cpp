// "Scenes/CreateJewel/CreateJewel", loaded beside "Main" for a day of the glass necklace: its controller, the
// glass workpiece and the steps, each inactive until the controller runs it.
#include "content/kit/parts.h"
#include "content/steps/glass/glass_stage.h"
#include "content/workpieces/jewel_pieces.h"
#include "steps/choice/choose_bottle_step.h"
#include "steps/controllers/create_jewel_controller.h"
#include "steps/glass/break_bottle_step.h"
#include "steps/glass/laser_cut_step.h"
#include "steps/glass/place_jewel_step.h"
#include "steps/glass/polish_jewel_step.h"
#include "steps/photo/take_photo_step.h"
#include "steps/show/ring_show_step.h"

namespace bauble {
namespace {

using namespace kit;

template <class Step>
Ref<Step> AddStep(const char* key) {
    const Ref<Node> step = Instantiate(Assets::LoadTemplate(key));
    step->SetActive(false);
    return step->Get<Step>();
}

// The glass that the steps hand on: the bottle goes in its model's place, and the piece waits, hidden, in
// its slot until the laser brings it out.
Ref<Node> GlassWorkpiece() {
    Ref<Node> root = Node::Create("GlassWorkpiece");
    root->SetPosition(glass::BOTTLE_PLACE);
    Ref<JewelObjective> objective = root->Add<JewelObjective>();
    objective->model = AddNode(root, "Model");
    objective->jewelPieceSlot = AddNode(root, "JewelPieceSlot");
    objective->jewelPieceSlot->SetActive(false);
    return root;
}

void CreateJewelScene() {
    Ref<CreateJewelController> controller =
        Node::Create("CreateJewelController")->Add<CreateJewelController>();
    controller->target = GlassWorkpiece();
    controller->necklaceConfig = Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG);
    controller->chooseBottleStep = AddStep<ChooseBottleStep>("ChooseBottleStep");
    controller->breakBottleStep = AddStep<BreakBottleStep>("BreakBottleStep");
    controller->laserCutStep = AddStep<LaserCutStep>("LaserCutStep");
    controller->polishJewelStep = AddStep<PolishJewelStep>("PolishJewelStep");
    controller->placeJewelStep = AddStep<PlaceJewelStep>("PlaceJewelStep");
    controller->ringShowStep = AddStep<RingShowStep>(RingShowStep::TEMPLATE_KEY);
    controller->takePhotoStep = AddStep<TakePhotoStep>(TakePhotoStep::TEMPLATE_KEY);
    controller->steps = {controller->chooseBottleStep.Get(), controller->breakBottleStep.Get(),
                         controller->laserCutStep.Get(), controller->polishJewelStep.Get(),
                         controller->placeJewelStep.Get()};
}

const Registration content([] { Assets::AddScene("Scenes/CreateJewel/CreateJewel", CreateJewelScene); });

}  // namespace
}  // namespace bauble
