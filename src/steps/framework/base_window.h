#pragma once

#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_bar.h"
#include "progression/menus/progress_phase_bar.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// What the windows of most steps share. All of it is hidden at first, so a step shows only what it asks for,
// and a template may leave out what its step never uses.
class BaseWindow : public UIWindow {
public:
    OptionalRef<HorizontalScrollMenu> chooseObjectiveMenu;
    OptionalRef<Button> doneButton;
    OptionalRef<Node> clickMenuTip;
    OptionalRef<Text> clickMenuTipText;
    OptionalRef<Node> tapTip;
    OptionalRef<Text> tapTipText;
    OptionalRef<ProgressBar> progressBar;
    OptionalRef<ProgressPhaseBar> progressPhaseBar;

    COPIED_FIELDS(UIWindow, chooseObjectiveMenu, doneButton, clickMenuTip, clickMenuTipText, tapTip,
                  tapTipText, progressBar, progressPhaseBar, menuConfig)

    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    Ref<HorizontalScrollMenu> GetMenu() const { return chooseObjectiveMenu; }
    int GetMenuItemCount() { return chooseObjectiveMenu->GetMenuItemCount(); }
    void ShowMenu(bool isShow, const std::string& /*title*/ = {}) {
        chooseObjectiveMenu->node->SetActive(isShow);
    }
    void SetMenuSelectedAction(std::function<void(int id)> action);
    void SetCurrentMenuItem(int index) { chooseObjectiveMenu->SetDefaultSelectedButton(index); }

    void ShowClickMenuTip(bool isShow, const std::string& title);
    // The tip never appears under a held finger. With `isDelay` its text changes only when it is shown.
    void ShowTapTip(bool isShow, const std::string& title, bool isDelay);

    // Replaces the previous action.
    void SetDoneButtonClickAction(std::function<void()> action);
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }

    void ShowProgressBar(bool isShow) { progressBar->node->SetActive(isShow); }
    void SetProgress(float value) { progressBar->SetProgress(value, false); }
    void ShowProgressPhaseBar(bool isShow) { progressPhaseBar->node->SetActive(isShow); }
    void SetPhaseBarProgress(float progress) { progressPhaseBar->SetProgress(progress); }

protected:
    void Awake() override;

private:
    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
};

}  // namespace bauble
