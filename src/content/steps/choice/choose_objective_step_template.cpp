// The nut choice: the chosen nut stands on the mat, turned to show its face and thread, and the camera
// comes close enough for it to fill half the screen's width above the menu.
#include "content/stage/stage.h"
#include "content/steps/choice/workpiece_choice.h"
#include "content/workpieces/nuts.h"
#include "steps/choice/choose_objective_step.h"

namespace bauble {
namespace {

using namespace kit;

// The steel nut's half-width across its flats; the others are within a millimetre of it.
constexpr float NUT_REST_HEIGHT = stage::BENCH_TOP + 0.0435f;
// Turned from lying along the bench towards the camera.
constexpr float NUT_TURN = 62;
constexpr float VIEW_DISTANCE = 0.43f;
constexpr float VIEW_PITCH = 20;
// Raises the view a little, so that the nut stands in the middle of what the menu and the tips leave.
constexpr float VIEW_RAISE = 0.012f;

Asset<HorizontalScrollMenuConfig> NutMenu() {
    std::vector<WorkpieceEntry> entries;
    entries.reserve(workpieces::NUTS.size());
    for (const workpieces::NutKind& kind : workpieces::NUTS) entries.push_back({kind.id, kind.key});
    return WorkpieceMenu(GameItemType::Nut, entries, "Nut");
}

Ref<Node> ChooseObjectiveStepTemplate() {
    Ref<Node> root = Node::Create("ChooseObjectiveStep");
    root->SetActive(false);
    Ref<ChooseObjectiveStep> step = root->Add<ChooseObjectiveStep>();
    step->targetSlot = AddNode(root, "TargetSlot", {{0, NUT_REST_HEIGHT, 0}, {0, NUT_TURN, 0}});
    step->nutConfig = Assets::Load<NutConfig>(NutConfig::KEY);
    step->nutMenuConfig = NutMenu();

    step->virtualCamera =
        AddChoiceCamera(root, Vec3(0, NUT_REST_HEIGHT + VIEW_RAISE, 0), VIEW_PITCH, VIEW_DISTANCE);
    return root;
}

const Registration content([] { Assets::AddTemplate("ChooseObjectiveStep", ChooseObjectiveStepTemplate); });

}  // namespace
}  // namespace bauble
