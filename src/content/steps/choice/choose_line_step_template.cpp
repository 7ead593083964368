// The spoon choice: the chosen spoon lies on the mat, its length across the view and turned a little towards
// the camera, which looks down on it from above the bench.
#include "content/stage/stage.h"
#include "content/steps/choice/workpiece_choice.h"
#include "content/workpieces/spoons.h"
#include "steps/choice/choose_line_step.h"

namespace bauble {
namespace {

using namespace kit;

// The spoon's middle lies on the mat's centre.
constexpr float SPOON_MIDDLE = 0.19f;
constexpr float SPOON_TURN = 50;
constexpr float VIEW_DISTANCE = 0.8f;
constexpr float VIEW_PITCH = 48;
constexpr float VIEW_RAISE = 0.035f;

Asset<HorizontalScrollMenuConfig> SpoonMenu() {
    std::vector<WorkpieceEntry> entries;
    entries.reserve(workpieces::SPOONS.size());
    for (const workpieces::SpoonKind& kind : workpieces::SPOONS) entries.push_back({kind.id, kind.key});
    return WorkpieceMenu(GameItemType::Spoon, entries, "Spoon");
}

Ref<Node> ChooseLineStepTemplate() {
    Ref<Node> root = Node::Create("ChooseLineStep");
    root->SetActive(false);
    Ref<ChooseLineStep> step = root->Add<ChooseLineStep>();
    const Ref<Node> turn = AddNode(root, "Turn", {{0, stage::BENCH_TOP, 0}, {0, SPOON_TURN, 0}});
    step->targetSlot = AddNode(turn, "TargetSlot", {{0, 0, SPOON_MIDDLE}});
    step->spoonConfig = Assets::Load<LineObjectiveConfig>(workpieces::SPOON_CONFIG);
    step->lineObjectiveMenuConfig = SpoonMenu();

    step->virtualCamera =
        AddChoiceCamera(root, Vec3(0, stage::BENCH_TOP - VIEW_RAISE, -0.01f), VIEW_PITCH, VIEW_DISTANCE);
    return root;
}

const Registration content([] { Assets::AddTemplate("ChooseLineStep", ChooseLineStepTemplate); });

}  // namespace
}  // namespace bauble
