#pragma once

#include <array>
#include <functional>
#include <span>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/unlocks/unlock_description.h"
#include "shell/windows/ui_window.h"

namespace bauble {

enum class UnlockPanelTheme { Blue, Pink };

// Announces what a level has unlocked. Its loader destroys it.
class UnlockPanelWindow : public UIWindow {
public:
    static constexpr const char* KEY = "UI_UnlockPanelWindow";
    static constexpr const char* CUSTOMER_KEY = "UI_UnlockCustomerWindow";

    // The titles that have a banner.
    static constexpr const char* NEW_FEATURE = "NEW FEATURE";
    static constexpr const char* NEW_ITEM = "NEW ITEM";
    static constexpr const char* CUSTOMERS = "CUSTOMERS";

    // Several items of one of these types are shown by a template of their own, which has up to this many.
    static constexpr std::array ADAPTIVE_TYPES = {GameItemType::Spoon,    GameItemType::Bottle,
                                                  GameItemType::Pedestal, GameItemType::Jewel,
                                                  GameItemType::Spray,    GameItemType::Decoration};
    static constexpr size_t MOST_ICONS = 3;
    static std::string AdaptiveKey(GameItemType type, size_t count);

    Ref<Text> unlockTitleText;
    Ref<Text> dayText;
    Ref<Text> congratulationText;
    Ref<Text> typeNameText;
    Ref<Text> doneButtonText;
    Ref<Image> singleIcon;
    std::array<Ref<Image>, 2> twoIcons;
    std::array<Ref<Image>, 3> threeIcons;
    Ref<Image> icon;
    Ref<Image> bgImage;
    Ref<Image> bannerImage;
    Ref<Image> circleImage;
    Ref<Node> bannerNewFeature;
    Ref<Node> bannerNewItem;
    Ref<Node> bannerNewCustomer;
    Ref<Button> doneButton;
    std::function<void()> doneButtonClickedAction;

    COPIED_FIELDS(UIWindow, unlockTitleText, dayText, congratulationText, typeNameText, doneButtonText,
                  singleIcon, twoIcons, threeIcons, icon, bgImage, bannerImage, circleImage, bannerNewFeature,
                  bannerNewItem, bannerNewCustomer, doneButton, theme)

    // Any title but the three above shows no banner.
    void SetBannerText(std::string_view title);
    void SetTypeName(std::string typeName) { typeNameText->text = std::move(typeName); }
    // Takes the place of the congratulation.
    void SetDay(int day);

    // These two show the feature's animation or, where it has none, its icon.
    void SetUnlockMechanic(const UnlockMechanicDescr& mechanic);
    void SetUnlockStep(const UnlockStepDescr& step);
    void SetUnlockItem(const UnlockItemDescr& item);
    // Shows the first three at most.
    void SetUnlockItems(const Descrs<UnlockItemDescr>& items);
    void SetItemSprite(Asset<Sprite> sprite);
    void SetIconSprite(Asset<Sprite> sprite) { icon->sprite = std::move(sprite); }

    void SetDoneButtonText(std::string title, bool autoSize);
    void SetDoneButtonClickAction(std::function<void()> action) {
        doneButtonClickedAction = std::move(action);
    }

    UnlockPanelTheme Theme() const { return theme; }
    void SetTheme(UnlockPanelTheme value);

protected:
    void Start() override;

private:
    static bool IsUnlockUIAdapt(const Descrs<UnlockItemDescr>& items);
    void LoadUnlockAdaptUI(const Descrs<UnlockItemDescr>& items);
    static void setSprite(std::span<const Ref<Image>> pictures, const Descrs<UnlockItemDescr>& items);
    void showFeature(Ref<Node> animation, Asset<Sprite> still);
    void onDoneButtonClicked();

    UnlockPanelTheme theme = UnlockPanelTheme::Blue;
};

}  // namespace bauble
