/*
 * Fills the item menu, gives its entries model pictures, and hides the menu and done button in
 * Awake.
 */
#include "steps/choice/choose_objective_window.h"

#include "shell/utilities/model_icon.h"
#include "steps/framework/pulsing_button.h"

namespace bauble {

void ChooseObjectiveWindow::Awake() {
    ShowObjectiveMenu(false);
    ShowDoneButton(false);
}

void ChooseObjectiveWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    menuConfig = config;
    chooseObjectiveMenu->SetMenuConfig(std::move(config));
    // The entries are read only after the menu has its config. One without a model name, or whose
    // picture is not available, keeps its icon.
    for (Ref<ScrollMenuItem> entry : chooseObjectiveMenu->menuItemList) {
        const std::string& model = entry->MenuItemData().ModelAssetRef;
        if (model.empty()) continue;
        if (const Asset<Sprite> picture = ModelIcon(model, iconModelAngles)) entry->icon->sprite = picture;
    }
}

void ChooseObjectiveWindow::SetDoneButtonClickAction(std::function<void()> action) {
    SetPulsingAction(*this, doneButton, std::move(action));
}

}  // namespace bauble
