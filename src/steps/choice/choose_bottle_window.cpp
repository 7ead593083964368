/*
 * Passes the calls on to the menu and the done button, both of which Awake hides.
 */
#include "steps/choice/choose_bottle_window.h"

#include "steps/framework/pulsing_button.h"

namespace bauble {

void ChooseBottleWindow::Awake() {
    ShowCutterMenu(false);
    ShowDoneButton(false);
}

void ChooseBottleWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    // The member takes its copy first, because the move below gives the parameter away.
    menuConfig = config;
    bottleMenu->SetMenuConfig(std::move(config));
}

void ChooseBottleWindow::SetSelectionDoneAction(std::function<void()> action) {
    SetPulsingAction(*this, doneButton, std::move(action));
}

}  // namespace bauble
