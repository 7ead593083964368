/*
 * Starts the window with its parts hidden and passes presses of the done button on to the action
 * set by the running step.
 */
#include "steps/glass/create_jewel_window.h"

#include "platform/input/haptics.h"

namespace bauble {

void CreateJewelWindow::Awake() {
    ShowMenu(false);
    ShowDoneButton(false);
    ShowProgressBar(false);
    doneButton->onClick.Add(this, &CreateJewelWindow::onDoneButtonClicked);
}

void CreateJewelWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    menuConfig = config;
    // Comes after the copy above, because the move gives `config` away.
    horizontalScrollMenu->SetMenuConfig(std::move(config));
}

void CreateJewelWindow::onDoneButtonClicked() {
    Haptics::Play(Haptic::Selection);
    // A copy, since the action may replace itself.
    if (const auto action = doneButtonAction) action();
}

}  // namespace bauble
