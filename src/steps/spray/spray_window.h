#pragma once

#include "platform/ui/button.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_bar.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The spray step's window: the paint menu, Clear and Done. Its progress bar stays hidden.
class SprayWindow : public UIWindow {
public:
    Ref<Button> doneButton;
    Ref<HorizontalScrollMenu> sprayMenu;
    OptionalRef<ProgressBar> progressBar;

    COPIED_FIELDS(UIWindow, doneButton, sprayMenu, progressBar, menuConfig)

    void ShowSprayMenu(bool isShow, const std::string& title);
    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    void SetSprayMenuSelectedAction(ScrollMenuItem::SelectedAction action) {
        sprayMenu->SetMenuSelectedAction(action);
    }
    // Makes that item the default, which selects it at once.
    void SetCurrentSprayMenuItem(int index) { sprayMenu->SetDefaultSelectedButton(index); }
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }
    // Each replaces the previous action.
    void SetDoneButtonClickAction(std::function<void()> action) { doneButtonAction = std::move(action); }
    void SetClearButtonAction(std::function<void()> action) { clearButtonAction = std::move(action); }
    // The clear button's handler, bound by the template.
    void OnClearButtonClicked();
    void SetProgress(float value);
    int GetMenuItemCount() { return sprayMenu->GetMenuItemCount(); }

protected:
    void Awake() override;

private:
    void onDoneButtonClicked();

    std::function<void()> doneButtonAction;
    std::function<void()> clearButtonAction;
    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
};

}  // namespace bauble
