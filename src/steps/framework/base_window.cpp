/*
 * Hides the optional parts of a step's window when it wakes, and passes texts, menu settings and
 * actions on to them. Only Awake checks that a part exists; the other methods need theirs present.
 */
#include "steps/framework/base_window.h"

#include "platform/input/input.h"
#include "steps/framework/pulsing_button.h"

namespace bauble {

void BaseWindow::Awake() {
    if (chooseObjectiveMenu) ShowMenu(false);
    if (doneButton) ShowDoneButton(false);
    if (clickMenuTip) clickMenuTip->SetActive(false);
    if (tapTip) tapTip->SetActive(false);
    if (progressBar) ShowProgressBar(false);
    if (progressPhaseBar) ShowProgressPhaseBar(false);
}

void BaseWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    menuConfig = config;
    chooseObjectiveMenu->SetMenuConfig(std::move(config));
}

void BaseWindow::SetMenuSelectedAction(std::function<void(int id)> action) {
    chooseObjectiveMenu->SetMenuSelectedAction(std::move(action));
}

void BaseWindow::ShowClickMenuTip(bool isShow, const std::string& title) {
    clickMenuTipText->text = title;
    clickMenuTip->SetActive(isShow);
}

void BaseWindow::ShowTapTip(bool isShow, const std::string& title, bool isDelay) {
    const bool appears = isShow && !Input::PointerHeld();
    // Under a held finger a call to show leaves the tip's visibility as it was, and changes the
    // text only without isDelay. A call to hide works with the finger down too.
    if (appears || !isDelay) tapTipText->text = title;
    if (appears || !isShow) tapTip->SetActive(isShow);
}

void BaseWindow::SetDoneButtonClickAction(std::function<void()> action) {
    SetPulsingAction(*this, doneButton, std::move(action));
}

}  // namespace bauble
