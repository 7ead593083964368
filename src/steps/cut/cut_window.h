#pragma once

#include "platform/ui/button.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/menus/progress_bar.h"
#include "shell/effects/light_sweep.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The cut step's window, "UI_CutWindow": the progress of both cuts. It can also offer a menu of saws and a
// done button, which the step leaves hidden.
class CutWindow : public UIWindow {
public:
    OptionalRef<HorizontalScrollMenu> cutterMenu;
    OptionalRef<Button> doneButton;
    Ref<ProgressBar> progressBar;

    COPIED_FIELDS(UIWindow, cutterMenu, doneButton, progressBar, menuConfig)

    void SetProgress(float value) { progressBar->SetProgress(value, false); }

    Asset<HorizontalScrollMenuConfig> MenuConfig() const { return menuConfig; }
    void SetMenuConfig(Asset<HorizontalScrollMenuConfig> config);
    void SetCurrentCutterMenuItem(int index) { cutterMenu->SetDefaultSelectedButton(index); }
    int GetMenuItemCount() { return cutterMenu->GetMenuItemCount(); }
    void SetCutterMenuSelectedAction(std::function<void(int id)> action);
    void ShowCutterMenu(bool isShow) { cutterMenu->node->SetActive(isShow); }
    // A selection pulse, then the action.
    void SetSelectionDoneAction(std::function<void()> action);
    void ShowDoneButton(bool isShow) { doneButton->node->SetActive(isShow); }

protected:
    void Awake() override;

private:
    OptionalAsset<HorizontalScrollMenuConfig> menuConfig;
    std::function<void()> doneAction;
};

// Brings the cut fail window's pictures to life, on the cues of its animation.
class CutFailWindowAnimCtrl : public Component {
public:
    OptionalRef<Node> sawImage;
    OptionalRef<LightSweep> buttonLightSweep;
    OptionalRef<Node> greenLine;

    COPIED_FIELDS(Component, sawImage, buttonLightSweep, greenLine)

    // 1 sets the saw moving, 2 the button's light sweeping, 3 the green line; others do nothing.
    void PlayIdleAnim(int num);
};

}  // namespace bauble
