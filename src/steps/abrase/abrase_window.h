#pragma once

#include "platform/ui/button.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_phase_bar.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The grind's window: a tip to hold, the bar of the grind's three phases and the done button. Its grinder
// menu is there for a window that offers skins, and the grind does not show it.
class AbraseWindow : public UIWindow {
public:
    Ref<Button> doneButton;
    OptionalRef<HorizontalScrollMenu> abraserMenu;
    Ref<Node> swipeTip;
    Ref<ProgressPhaseBar> progressPhaseBar;

    COPIED_FIELDS(UIWindow, doneButton, abraserMenu, swipeTip, progressPhaseBar, abrasermenuConfig)

    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }
    void SetPhaseBarProgress(float value) { progressPhaseBar->SetProgress(value); }
    void ShowProgressPhaseBar(bool isShow) { progressPhaseBar->node->SetActive(isShow); }
    // Replaces the previous action.
    void SetDoneButtonClickAction(std::function<void()> action) { doneButtonAction = std::move(action); }
    void ShowSwipeTip(bool isShow) { swipeTip->SetActive(isShow); }

    Asset<HorizontalScrollMenuConfig> AbraserMenuConfig() const { return abrasermenuConfig; }
    void SetAbraserMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    void SetAbraserMenuSelectedAction(std::function<void(int id)> action);
    void SetCurrentAbraserMenuItem(int index);
    void ShowAbraserMenu(bool isShow);

protected:
    void Awake() override;

private:
    void loadMenu() {}
    void onDoneButtonClicked();

    std::function<void()> doneButtonAction;
    OptionalAsset<HorizontalScrollMenuConfig> abrasermenuConfig;
};

}  // namespace bauble
