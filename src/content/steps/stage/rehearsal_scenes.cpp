// The developers' scenes that rehearse the shows and steps no day leads to, each on the stage of "Main"
// without its day.
#include "content/kit/parts.h"
#include "content/progression/customers/people.h"
#include "content/shell/main_scene.h"
#include "content/shell/sound.h"
#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"
#include "steps/stage/delivery_rehearsal.h"
#include "steps/stage/ending_show_rehearsal.h"
#include "steps/stage/packing_rehearsal.h"

namespace bauble {
namespace {

using namespace kit;

constexpr std::string_view CUSTOMER = "poppy";

void Stage() {
    SoundFacade();
    AddMainStage();
    AddCopy(nullptr, stage::WORKBENCH);
}

void EndingShowRehearsalScene() {
    Stage();
    Ref<EndingShowRehearsal> rehearsal = AddWith<EndingShowRehearsal>(nullptr, "Rehearsal");
    rehearsal->customerKey = people::TemplateKey(CUSTOMER);
    rehearsal->jewelKey = workpieces::FINAL_RING;
}

void DeliveryRehearsalScene() {
    Stage();
    AddWith<DeliveryRehearsal>(nullptr, "Rehearsal")->jewelKey = workpieces::FINAL_RING;
}

// As a ring level leaves it before its show: the ring on its arbor, in the grind's view.
void PackingRehearsalScene() {
    Stage();
    Ref<PackingRehearsal> rehearsal = AddWith<PackingRehearsal>(nullptr, "Rehearsal");
    rehearsal->jewelKey = workpieces::FINAL_RING;
    rehearsal->cameraPosition = stage::SHOW_VIEW.position;
    rehearsal->cameraAngles = stage::SHOW_VIEW.angles;
    rehearsal->fieldOfView = stage::SHOW_FIELD_OF_VIEW;
    rehearsal->jewelPosition = stage::SHOW_POSITION;
}

const Registration content([] {
    Assets::AddScene(EndingShowRehearsal::SCENE, EndingShowRehearsalScene);
    Assets::AddScene(DeliveryRehearsal::SCENE, DeliveryRehearsalScene);
    Assets::AddScene(PackingRehearsal::SCENE, PackingRehearsalScene);
});

}  // namespace
}  // namespace bauble
