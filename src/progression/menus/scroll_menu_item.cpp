#include "progression/menus/scroll_menu_item.h"

#include "platform/input/haptics.h"

namespace bauble {
namespace {

// What unlocks after a level is there from the next one, and days count from 1.
constexpr int64_t DAYS_AFTER_UNLOCK_LEVEL = 2;

}  // namespace

void ScrollMenuItem::Awake() {
    // An entry of a hidden menu may have been picked before it wakes.
    SetIsHighLight(isHighLight);
    cacheRectTransform = UiRect::Of(node);
    button->onClick.Add(this, &ScrollMenuItem::OnButtonClicked);
}

void ScrollMenuItem::OnDestroy() {
    if (button) button->onClick.RemoveAll();
}

void ScrollMenuItem::SetMenuItemData(bauble::MenuItemData data) {
    menuItemData = std::move(data);
    onDataChanged(menuItemData);
}

void ScrollMenuItem::SetIsHighLight(bool value) {
    isHighLight = value;
    heightlightIcon->node->SetActive(value);
}

void ScrollMenuItem::SetWidth(float width) {
    if (!cacheRectTransform) cacheRectTransform = UiRect::Of(node);
    cacheRectTransform->SetSizeDelta({width, cacheRectTransform->SizeDelta().y});
}

void ScrollMenuItem::OnButtonClicked() {
    MakeDefaultButton();
    newIcon->SetActive(false);
    Haptics::Play(Haptic::Selection);
}

void ScrollMenuItem::MakeDefaultButton() {
    heightlightIcon->node->SetActive(true);
    // Copies, since a callback may replace itself.
    if (const SelectedAction action = buttonAction) action(menuItemData.Id, menuItemData.ModelAssetRef);
    if (const ClickedAction action = buttonIdAction) action(this, menuItemData.Id);
}

void ScrollMenuItem::onDataChanged(const bauble::MenuItemData& data) {
    if (const Asset<Sprite> sprite = data.GetIconSprite()) icon->sprite = sprite;
    icon->color = data.IconColor;
    if (const Asset<Sprite> sprite = data.GetHeightlightIconSprite()) heightlightIcon->sprite = sprite;
    if (data.Width > 0) SetWidth(data.Width);

    lockIcon->SetActive(!data.IsUnlocked);
    newIcon->SetActive(data.IsUnlocked && data.IsNew);
    unlockDayText->text = "Day " + std::to_string(data.UnlockDay + DAYS_AFTER_UNLOCK_LEVEL);
    button->SetInteractable(data.IsUnlocked);
}

}  // namespace bauble
