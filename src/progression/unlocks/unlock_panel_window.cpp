/*
 * Fills the panel that announces an unlock and passes on the tap that ends it. A feature is shown
 * by its animation or its icon; items go to one, two or three fixed pictures or to a template made
 * for their type. Every item picture gets its sprite through ShowAtNativeSize. The window does not
 * close itself: the done button only calls the action it was given.
 */
#include "progression/unlocks/unlock_panel_window.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/input/haptics.h"
#include "platform/tweens/tween.h"
#include "progression/unlocks/unlock_config.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

constexpr float DONE_BUTTON_DELAY = 1;

struct ThemeLook {
    UnlockPanelTheme theme;
    const char* background;
    const char* banner;
    Color circle;
    Color typeName;
};

constexpr ThemeLook THEMES[] = {
    {UnlockPanelTheme::Blue,
     "theme_unlock_blue_bg",
     "theme_unlock_yellow_ribbon",
     {0.6313f, 0.3882f, 1},
     {0.4235f, 0.0745f, 1}},
    {UnlockPanelTheme::Pink,
     "theme_unlock_pink_bg",
     "theme_unlock_blue_ribbon",
     {1, 0.4745f, 0.7921f},
     {0.8823f, 0.1921f, 0.6745f}},
};
constexpr Color TITLE_COLOR{1, 0.9873f, 0.5411f};

// Without a sprite the picture draws nothing, where it would be a white box.
void ShowAtNativeSize(Image& picture, Asset<Sprite> sprite) {
    // The sprite goes in first, since the native size is taken from it.
    picture.sprite = sprite;
    picture.SetEnabled(static_cast<bool>(sprite));
    if (sprite) picture.SetNativeSize();
}

Asset<Sprite> IconOf(const UnlockItemDescr& item) {
    return ConfigUtils::GetUnlockedItemIcon(item.ItemType, item.ItemId);
}

}  // namespace

// Counts above MOST_ICONS share the largest template: five items give a key that ends in "_3".
std::string UnlockPanelWindow::AdaptiveKey(GameItemType type, size_t count) {
    return fmt::format("unlockItemAdapt/{}_{}", ToString(type), std::min(count, MOST_ICONS));
}

void UnlockPanelWindow::Start() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX("new_item_unlocked", false);
    const Ref<Node> done = doneButton->node;
    done->SetActive(false);
    // For this first second the window cannot be left by its button.
    Tween::DelayedCall(done, DONE_BUTTON_DELAY, [done] { done->SetActive(true); });
    doneButton->onClick.Add(this, &UnlockPanelWindow::onDoneButtonClicked);
}

void UnlockPanelWindow::onDoneButtonClicked() {
    Haptics::Play(Haptic::Selection);
    // Comes last, as the action may lead to the window's destruction, after which no member may be
    // touched.
    if (doneButtonClickedAction) doneButtonClickedAction();
}

// The text itself is compared, case included, so at most one banner is on.
void UnlockPanelWindow::SetBannerText(std::string_view title) {
    bannerNewFeature->SetActive(title == NEW_FEATURE);
    bannerNewCustomer->SetActive(title == CUSTOMERS);
    bannerNewItem->SetActive(title == NEW_ITEM);
}

void UnlockPanelWindow::SetDay(int day) {
    dayText->text = fmt::format("DAY{}", day);
    dayText->node->SetActive(true);
    congratulationText->node->SetActive(false);
}

void UnlockPanelWindow::SetUnlockMechanic(const UnlockMechanicDescr& mechanic) {
    showFeature(ConfigUtils::getMechanicTypeTypeAni(mechanic.MechanicType),
                ConfigUtils::GetUnlockedMechanic(mechanic.MechanicType));
}

void UnlockPanelWindow::SetUnlockStep(const UnlockStepDescr& step) {
    showFeature(ConfigUtils::getStepTypeAni(step.StepType), ConfigUtils::GetUnlockedStepIcon(step.StepType));
}

void UnlockPanelWindow::showFeature(Ref<Node> animation, Asset<Sprite> still) {
    singleIcon->node->SetActive(!animation);
    if (animation) {
        // Placed beside the icon and not under it, because the icon's own node has just been
        // switched off.
        Instantiate(animation, singleIcon->node->Parent());
    } else {
        SetItemSprite(std::move(still));
    }
}

void UnlockPanelWindow::SetUnlockItem(const UnlockItemDescr& item) {
    singleIcon->node->SetActive(true);
    SetItemSprite(IconOf(item));
}

// The adaptive test comes first, so two spoons get a template and never reach twoIcons. Four items
// of types without a template go to threeIcons, which shows the first three. An empty list changes
// nothing.
void UnlockPanelWindow::SetUnlockItems(const Descrs<UnlockItemDescr>& items) {
    if (IsUnlockUIAdapt(items)) {
        LoadUnlockAdaptUI(items);
    } else if (items.size() == 1) {
        SetUnlockItem(*items.front());
    } else if (items.size() == twoIcons.size()) {
        setSprite(twoIcons, items);
    } else if (!items.empty()) {
        setSprite(threeIcons, items);
    }
}

void UnlockPanelWindow::SetItemSprite(Asset<Sprite> sprite) {
    ShowAtNativeSize(*singleIcon, std::move(sprite));
}

// A single item never counts, whatever its type: it goes to the single icon.
bool UnlockPanelWindow::IsUnlockUIAdapt(const Descrs<UnlockItemDescr>& items) {
    return items.size() > 1 && std::ranges::any_of(items, [](const auto& item) {
               return std::ranges::count(ADAPTIVE_TYPES, item->ItemType) > 0;
           });
}

// The first item's type decides the template, and only items of that type are kept and counted: a
// spoon, a bottle and a spoon give the template for two spoons. Without such a template the panel
// stays as it was.
void UnlockPanelWindow::LoadUnlockAdaptUI(const Descrs<UnlockItemDescr>& items) {
    const GameItemType type = items.front()->ItemType;
    Descrs<UnlockItemDescr> group = items;
    std::erase_if(group, [type](const auto& item) { return item->ItemType != type; });

    const Ref<Node> layout = Assets::LoadTemplate(AdaptiveKey(type, group.size()));
    if (!layout) return;
    setSprite(Instantiate(layout, singleIcon->node->Parent())->GetAllInChildren<Image>(), group);
}

// Pairs pictures and items by position, so the order of the pictures decides which item each one
// shows. The loop runs over the pictures; items beyond their number are left out.
void UnlockPanelWindow::setSprite(std::span<const Ref<Image>> pictures,
                                  const Descrs<UnlockItemDescr>& items) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->node->SetActive(true);
        if (i < items.size()) ShowAtNativeSize(*pictures[i], IconOf(*items[i]));
    }
}

void UnlockPanelWindow::SetDoneButtonText(std::string title, bool autoSize) {
    doneButtonText->text = std::move(title);
    doneButtonText->shrinkToFit = autoSize;
}

void UnlockPanelWindow::SetTheme(UnlockPanelTheme value) {
    const ThemeLook* look = std::ranges::find(THEMES, value, &ThemeLook::theme);
    // A theme without a row changes nothing, so Theme() keeps naming the look that is on screen.
    if (look == std::end(THEMES)) return;
    theme = value;
    bgImage->sprite = Assets::Load<Sprite>(look->background);
    bannerImage->sprite = Assets::Load<Sprite>(look->banner);
    circleImage->color = look->circle;
    unlockTitleText->color = TITLE_COLOR;
    typeNameText->color = look->typeName;
}

}  // namespace bauble
