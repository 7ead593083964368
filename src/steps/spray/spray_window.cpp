/*
 * Relays the window's button presses to the actions currently set, and passes titles, menu configs
 * and progress on to the menu and the optional bar. A press with no action set calls nothing.
 */
#include "steps/spray/spray_window.h"

#include "platform/input/haptics.h"

namespace bauble {

void SprayWindow::Awake() {
    sprayMenu->node->SetActive(false);
    if (progressBar) progressBar->node->SetActive(false);
    doneButton->onClick.Add(this, [this] { onDoneButtonClicked(); });
}

void SprayWindow::onDoneButtonClicked() {
    Haptics::Play(Haptic::Selection);
    if (doneButtonAction) doneButtonAction();
}

void SprayWindow::ShowSprayMenu(bool isShow, const std::string& title) {
    sprayMenu->SetTitle(title);
    sprayMenu->node->SetActive(isShow);
}

void SprayWindow::SetMenuConfig(Asset<HorizontalScrollMenuConfig> config) {
    // The field takes its copy first, because the next line moves `config` away.
    menuConfig = config;
    sprayMenu->SetMenuConfig(std::move(config));
}

void SprayWindow::OnClearButtonClicked() {
    if (clearButtonAction) clearButtonAction();
}

void SprayWindow::SetProgress(float value) {
    if (progressBar) progressBar->SetProgress(value, false);
}

}  // namespace bauble
