// The spoon choice: the chosen spoon lies on the mat, its length across the view and turned a little towards
// the camera, which looks down on it from above the bench.
#include <fmt/format.h>

#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "content/workpieces/spoons.h"
#include "steps/choice/choose_line_step.h"

namespace bauble {
namespace {

using namespace kit;

// The spoon's middle lies on the mat's centre.
constexpr float SPOON_MIDDLE = 0.17f;
constexpr float SPOON_TURN = 38;
constexpr float VIEW_DISTANCE = 0.58f;
constexpr float VIEW_PITCH = 48;
constexpr float VIEW_RAISE = 0.035f;

Asset<HorizontalScrollMenuConfig> SpoonMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::Spoon;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (const workpieces::SpoonKind& kind : workpieces::SPOONS) {
        config->menuItemDatas.push_back({.Id = kind.id,
                                         .ModelAssetRef = kind.key,
                                         .IconSpriteRef = fmt::format("unlocks/Spoon_{}", kind.id)});
    }
    return config;
}

Ref<Node> ChooseLineStepTemplate() {
    Ref<Node> root = Node::Create("ChooseLineStep");
    root->SetActive(false);
    Ref<ChooseLineStep> step = root->Add<ChooseLineStep>();
    const Ref<Node> turn = AddNode(root, "Turn", {{0, stage::BENCH_TOP, 0}, {0, SPOON_TURN, 0}});
    step->targetSlot = AddNode(turn, "TargetSlot", {{0, 0, SPOON_MIDDLE}});
    step->spoonConfig = Assets::Load<LineObjectiveConfig>(workpieces::SPOON_CONFIG);
    step->lineObjectiveMenuConfig = SpoonMenu();

    const Vec3 forward{std::cos(glm::radians(VIEW_PITCH)), -std::sin(glm::radians(VIEW_PITCH)), 0};
    const Vec3 lookAt = Vec3(0, stage::BENCH_TOP - VIEW_RAISE, -0.01f);
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {lookAt - forward * VIEW_DISTANCE, {VIEW_PITCH, 90, 0}});
    camera->fieldOfView = stage::FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] { Assets::AddTemplate("ChooseLineStep", ChooseLineStepTemplate); });

}  // namespace
}  // namespace bauble
