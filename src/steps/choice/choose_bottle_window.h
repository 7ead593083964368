#pragma once

#include "progression/menus/horizontal_scroll_menu.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// A window for the choice of a bottle, with its menu and done button hidden at first. The bottle choice
// itself uses the glass level's window instead.
class ChooseBottleWindow : public UIWindow {
public:
    Ref<Button> doneButton;
    Ref<HorizontalScrollMenu> bottleMenu;

    COPIED_FIELDS(UIWindow, doneButton, bottleMenu, menuConfig)

    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    void SetCurrentCutterMenuItem(int index) { bottleMenu->SetDefaultSelectedButton(index); }
    int GetMenuItemCount() { return bottleMenu->GetMenuItemCount(); }
    void SetCutterMenuSelectedAction(std::function<void(int id)> action) {
        bottleMenu->SetMenuSelectedAction(std::move(action));
    }
    void ShowCutterMenu(bool isShow) { bottleMenu->node->SetActive(isShow); }
    // Replaces the previous action. Each press gives a selection pulse, with or without an action.
    void SetSelectionDoneAction(std::function<void()> action);
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }

protected:
    void Awake() override;

private:
    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
};

}  // namespace bauble
