#pragma once

#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_bar.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The step window of the glass necklace: an item menu, a done button and a progress bar, all hidden until a
// step shows them.
class CreateJewelWindow : public UIWindow {
public:
    Ref<Button> doneButton;
    Ref<HorizontalScrollMenu> horizontalScrollMenu;
    Ref<ProgressBar> progressBar;
    // Run after the pulse of each press of the done button, when set.
    std::function<void()> doneButtonAction;

    COPIED_FIELDS(UIWindow, doneButton, horizontalScrollMenu, progressBar, menuConfig)

    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    // Called with the id of the item that the player picks.
    void SetMenuSelectedAction(std::function<void(int id)> action) {
        horizontalScrollMenu->SetMenuSelectedAction(std::move(action));
    }
    // Picks the entry at this place in the menu on the player's behalf, which calls the selected action.
    void SetCurrentMenuItem(int index) { horizontalScrollMenu->SetDefaultSelectedButton(index); }
    void ShowMenu(bool isShow) { horizontalScrollMenu->node->SetActive(isShow); }
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }
    void ShowProgressBar(bool isShow) { progressBar->node->SetActive(isShow); }
    void SetDoneButtonClickAction(std::function<void()> action) { doneButtonAction = std::move(action); }
    // From 0 to 1, at once.
    void SetProgress(float value) { progressBar->SetProgress(value, false); }

protected:
    void Awake() override;

private:
    void onDoneButtonClicked();

    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
};

}  // namespace bauble
