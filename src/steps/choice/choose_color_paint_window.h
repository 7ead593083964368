#pragma once

#include <functional>

#include "progression/unlocks/unlock_button.h"
#include "shell/windows/ui_window.h"

namespace bauble {

// The choice between spraying the ring and dipping it in marble. A choice that is still locked shows the day
// on which it opens.
class ChooseColorPaintWindow : public UIWindow {
public:
    Ref<UnlockButton> sprayButton;
    Ref<UnlockButton> marbleButton;
    // Called with 0 for the spray and 1 for the marble.
    std::function<void(int)> chooseAction;

    COPIED_FIELDS(UIWindow, sprayButton, marbleButton)

    void SetChooseAction(std::function<void(int)> callback) { chooseAction = std::move(callback); }
    void OnSprayButtonClicked() { choose(0); }
    void OnMarbleButtonClicked() { choose(1); }

protected:
    void Start() override;

private:
    void choose(int answer);
};

}  // namespace bauble
