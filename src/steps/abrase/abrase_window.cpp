/*
 * Starts with the grinder menu and the done button hidden, passes a click on the button to the
 * action set last, and hands menu calls on if there is a menu.
 */
#include "steps/abrase/abrase_window.h"

#include "platform/input/haptics.h"

namespace bauble {

void AbraseWindow::Awake() {
    ShowAbraserMenu(false);
    ShowDoneButton(false);
    doneButton->onClick.Add(this, [this] { onDoneButtonClicked(); });
}

void AbraseWindow::onDoneButtonClicked() {
    Haptics::Play(Haptic::Selection);
    if (doneButtonAction) doneButtonAction();
}

void AbraseWindow::SetAbraserMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    // Kept before the move below, which may leave config empty.
    abrasermenuConfig = config;
    if (abraserMenu) abraserMenu->SetMenuConfig(std::move(config));
    loadMenu();
}

void AbraseWindow::SetAbraserMenuSelectedAction(std::function<void(int id)> action) {
    // Without a menu the action is dropped, not kept for later.
    if (abraserMenu) abraserMenu->SetMenuSelectedAction(std::move(action));
}

void AbraseWindow::SetCurrentAbraserMenuItem(int index) {
    if (abraserMenu) abraserMenu->SetDefaultSelectedButton(index);
}

void AbraseWindow::ShowAbraserMenu(bool isShow) {
    if (abraserMenu) abraserMenu->node->SetActive(isShow);
}

}  // namespace bauble
