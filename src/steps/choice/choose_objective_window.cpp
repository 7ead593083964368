#include "steps/choice/choose_objective_window.h"

#include "steps/framework/pulsing_button.h"

namespace bauble {

void ChooseObjectiveWindow::Awake() {
    ShowObjectiveMenu(false);
    ShowDoneButton(false);
}

void ChooseObjectiveWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    menuConfig = config;
    chooseObjectiveMenu->SetMenuConfig(std::move(config));
}

void ChooseObjectiveWindow::SetDoneButtonClickAction(std::function<void()> action) {
    SetPulsingAction(*this, doneButton, std::move(action));
}

}  // namespace bauble
