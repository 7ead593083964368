#pragma once

#include "progression/menus/horizontal_scroll_menu.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The window of the nut and the spoon choices: a row of the items with a tip that points at it. The menu and
// the done button are hidden until a step shows them.
class ChooseObjectiveWindow : public UIWindow {
public:
    Ref<HorizontalScrollMenu> chooseObjectiveMenu;
    Ref<Button> doneButton;
    // Points the player to the menu.
    Ref<Node> tipGO;
    // How an entry's model is turned for its picture.
    Vec3 iconModelAngles{};

    COPIED_FIELDS(UIWindow, chooseObjectiveMenu, doneButton, tipGO, iconModelAngles, menuConfig)

    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    // Fills the menu, unlocked items first. An entry that names a model shows a picture of it, once drawing
    // has started, in place of its icon.
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    void ShowMenuTip(bool isShow) { tipGO->SetActive(isShow); }
    int GetMenuItemCount() { return chooseObjectiveMenu->GetMenuItemCount(); }
    void ShowObjectiveMenu(bool isShow) { chooseObjectiveMenu->node->SetActive(isShow); }
    // Given to every entry that the menu has now.
    void SetObjectiveMenuSelectedAction(const ScrollMenuItem::SelectedAction& action) {
        chooseObjectiveMenu->SetMenuSelectedAction(action);
    }
    Ref<HorizontalScrollMenu> GetMenu() const { return chooseObjectiveMenu; }
    // Picks the entry at this place in the menu on the player's behalf.
    void SetCurrentObjectiveMenuItem(int index) { chooseObjectiveMenu->SetDefaultSelectedButton(index); }
    // Replaces the previous action. Each press gives a selection pulse, with or without an action.
    void SetDoneButtonClickAction(std::function<void()> action);
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }

protected:
    void Awake() override;

private:
    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
};

}  // namespace bauble
