// The step window of the glass necklace: the item row, the done button above it and the progress bar at the
// top, under the step points.
#include "content/progression/menus/menu_widgets.h"
#include "steps/glass/create_jewel_window.h"

namespace bauble {
namespace {

using namespace kit;

Ref<Node> CreateJewelWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_CreateJewelWindow")->node;
    Ref<CreateJewelWindow> window = root->Add<CreateJewelWindow>();
    constexpr float MENU_BOTTOM = 60;
    window->horizontalScrollMenu = AddItemMenu(root, "Menu", MENU_BOTTOM);
    window->doneButton =
        AddButton(root, "Done", Bottom({0, MENU_BOTTOM + ITEM_MENU_HEIGHT + 180}, BUTTON_SIZE), "DONE");
    window->progressBar = AddProgressBar(root, "Progress", Top({0, -320}, {640, 60}));
    return root;
}

const Registration content([] { Assets::AddTemplate("UI_CreateJewelWindow", CreateJewelWindowTemplate); });

}  // namespace
}  // namespace bauble
