/*
 * Runs the two-page menu window and passes each pick on to the step through stored callbacks.
 * Start fills the menus and wires the buttons; from then on a click goes through onMenuClicked to
 * the step, which calls back to show the done and next buttons or hide the hand. OnTabClicked is
 * the one place that switches pages. Two flags decide whether a pick moves the hand on to the
 * colours.
 */
#include "steps/assembly/place_holder_jewel_window.h"

#include "platform/base/time.h"
#include "progression/flow/game_manager.h"
#include "steps/assembly/place_holder_jewel_step.h"
#include "steps/framework/menu_model_icons.h"
#include "steps/framework/pulsing_button.h"

namespace bauble {

void PlaceHolderJewelWindow::Start() {
    holderMenu->SetMenuConfig(holderMenuConfig);
    holderColorMenu->SetMenuConfig(holderColorMenuConfig);
    jewelMenu->SetMenuConfig(jewelMenuConfig);
    jewelColorMenu->SetMenuConfig(jewelColorMenuConfig);
    ShowModelIcons(holderMenu, holderIconAngles);
    ShowModelIcons(jewelMenu, jewelIconAngles);
    // The actions are read when an entry is clicked, so the step may set them before or after this.
    holderMenu->SetMenuSelectedAction(
        [this](int id) { onMenuClicked(holderMenuAction, GameItemType::Pedestal, id); });
    holderColorMenu->SetMenuSelectedAction(
        [this](int id) { onMenuClicked(holderColorMenuAction, GameItemType::PedestalColor, id); });
    jewelMenu->SetMenuSelectedAction(
        [this](int id) { onMenuClicked(jewelMenuAction, GameItemType::Jewel, id); });
    jewelColorMenu->SetMenuSelectedAction(
        [this](int id) { onMenuClicked(jewelColorMenuAction, GameItemType::JewelColor, id); });
    holderTabContent->SetActive(true);
    jewelTabContent->SetActive(false);
    showOpenTab(0);
    SetPulsingAction(*this, doneButton, [this] {
        if (doneButtonAction) doneButtonAction();
    });
    // Does the same as the right tab.
    SetPulsingAction(*this, nextButton, [this] { OnTabClicked(1); });
    leftTabButton->onClick.Add(this, [this] { OnTabClicked(0); });
    rightTabButton->onClick.Add(this, [this] { OnTabClicked(1); });
    ShowClickGesture(true);
    holderHandToColor = true;
}

void PlaceHolderJewelWindow::Update() {
    if (isHoldRotationButton && rotationAction) rotationAction(rotationDirection);
}

void PlaceHolderJewelWindow::onMenuClicked(const MenuAction& action, GameItemType type, int id) {
    // Runs before the hand moves, so the step has already handled the pick when the hand points at
    // the colours.
    if (action) action(id);
    if ((type == GameItemType::Pedestal && holderHandToColor) ||
        (type == GameItemType::Jewel && jewelHandToColor))
        ShowClickGestureToColor();
    GameManager::Instance()->GameState().SetGameItemNotNew(type, id);
}

void PlaceHolderJewelWindow::ShowNextButton() {
    // The flag stays set after OnTabClicked hides the button, so picking another holder later does
    // not bring it back.
    if (nextShowed) return;
    nextShowed = true;
    nextButton->node->SetActive(true);
}

void PlaceHolderJewelWindow::EnableJewelTabButton() {
    rightTabButton->SetEnabled(true);
    if (rightTabButton->face) {
        if (const Ref<Image> image = rightTabButton->face->Get<Image>()) image->color = WHITE;
    }
}

void PlaceHolderJewelWindow::ShowClickGesture(bool show) {
    clickGesture->SetActive(show);
    if (show) clickGestureRect->SetAnchoredPosition(CLICK_GESTURE_AT_ITEMS);
}

void PlaceHolderJewelWindow::ShowClickGestureToColor() {
    // OnTabClicked sets the gem's flag again if the gem page opens with no gem chosen.
    holderHandToColor = jewelHandToColor = false;
    clickGesture->SetActive(true);
    clickGestureRect->SetAnchoredPosition(CLICK_GESTURE_AT_COLORS);
}

void PlaceHolderJewelWindow::OnTabClicked(int index) {
    holderTabContent->SetActive(false);
    jewelTabContent->SetActive(false);
    // Both tabs are switched off first and only the other page's tab comes back on, so the open
    // page's tab cannot be clicked.
    leftTabButton->SetInteractable(false);
    rightTabButton->SetInteractable(false);
    if (index == 1) {
        jewelTabContent->SetActive(true);
        leftTabButton->SetInteractable(true);
        nextButton->node->SetActive(false);
        // Once a gem is chosen, coming back to this page leaves the hand as it is.
        if (!placeHolderJewelStep || !placeHolderJewelStep->SelectedJewel()) {
            ShowClickGesture(true);
            jewelHandToColor = true;
        }
    } else if (index == 0) {
        holderTabContent->SetActive(true);
        rightTabButton->SetInteractable(true);
        ShowClickGesture(false);
    }
    showOpenTab(index);
}

void PlaceHolderJewelWindow::showOpenTab(int index) {
    leftTabButton->node->SetLocalScale(Vec3(index == 0 ? 1 : CLOSED_TAB_SCALE));
    rightTabButton->node->SetLocalScale(Vec3(index == 1 ? 1 : CLOSED_TAB_SCALE));
}

// Only records the direction; Update calls rotationAction every frame until release clears the
// flag.
void PlaceHolderJewelWindow::hold(float direction) {
    isHoldRotationButton = true;
    rotationDirection = direction;
}

}  // namespace bauble
