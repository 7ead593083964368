// The packing step, which stands where the show leaves the jewel, and its window: a row of boxes, a row of
// colours above it, and the confirm button.
#include "content/kit/effects.h"
#include "content/kit/widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/pack/packing.h"
#include "steps/pack/pack_step.h"
#include "steps/pack/pack_window2.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float MENU_GAP = 24;
constexpr float BOX_MENU_BOTTOM = 40;
constexpr float COLOR_MENU_BOTTOM = BOX_MENU_BOTTOM + ITEM_MENU_HEIGHT + MENU_GAP;

Ref<Node> PackWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, PackWindow2::TEMPLATE_KEY)->node;
    Ref<PackWindow2> window = root->Add<PackWindow2>();
    window->iconModelAngles = {0, 70, 0};
    Ref<Node> content = AddRect(root, "Content")->node;
    window->packMenu = AddItemMenu(content, "Boxes", BOX_MENU_BOTTOM);
    window->packColorMenu = AddItemMenu(content, "Colors", COLOR_MENU_BOTTOM);
    // The tip and the button take turns in one place above the menus.
    const Vec2 aboveMenus{0, COLOR_MENU_BOTTOM + ITEM_MENU_HEIGHT + 110};
    window->tip =
        AddLabel(content, "Tip", Bottom(aboveMenus, {980, 110}), "PICK A BOX AND ITS COLOR", TIP)->node;
    Ref<Button> confirm = AddButton(content, "Confirm", Bottom(aboveMenus, BUTTON_SIZE), "DONE");
    confirm->onClick.Bind(window, &PackWindow2::OnConfirm);
    window->btnConfirm = confirm->node;
    return root;
}

Ref<Node> PackStepTemplate() {
    Ref<Node> root = Node::Create(PackStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<PackStep> step = root->Add<PackStep>();
    step->ringOnBox = AddNode(root, "RingOnBox", {packing::RING_BOX_PLACE});
    step->necklaceOnBox = AddNode(root, "NecklaceOnBox", {packing::NECKLACE_BOX_PLACE});
    step->particle = AddConfetti(root, 0.12f);
    AddSparkles(step->particle->node, 0.08f);
    step->particle->node->SetActive(false);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(PackWindow2::TEMPLATE_KEY, PackWindowTemplate);
    Assets::AddTemplate(PackStep::TEMPLATE_KEY, PackStepTemplate);
});

}  // namespace
}  // namespace bauble
