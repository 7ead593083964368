#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "shell/windows/ui_window.h"

namespace bauble {

class PlaceHolderJewelStep;

// The two pages of the ring's finish: the holder and its metal, then the gem and its colour. A pointing hand
// leads from each item menu to its colour menu once.
class PlaceHolderJewelWindow : public UIWindow {
public:
    // Where the hand points, in its parent's space.
    static inline const Vec2 CLICK_GESTURE_AT_ITEMS{-100, -30};
    static inline const Vec2 CLICK_GESTURE_AT_COLORS{-100, -230};

    Ref<Node> holderTabContent;
    Ref<Node> jewelTabContent;
    Ref<Node> clickGesture;
    Ref<UiRect> clickGestureRect;
    Ref<Button> doneButton;
    Ref<Button> nextButton;
    Ref<HorizontalScrollMenu> holderMenu;
    Ref<HorizontalScrollMenu> holderColorMenu;
    Ref<HorizontalScrollMenu> jewelMenu;
    Ref<HorizontalScrollMenu> jewelColorMenu;
    Asset<HorizontalScrollMenuConfig> holderMenuConfig;
    Asset<HorizontalScrollMenuConfig> holderColorMenuConfig;
    Asset<HorizontalScrollMenuConfig> jewelMenuConfig;
    Asset<HorizontalScrollMenuConfig> jewelColorMenuConfig;
    Ref<Button> leftTabButton;
    Ref<Button> rightTabButton;
    // How the item menus' pictures show their models.
    Vec3 holderIconAngles{};
    Vec3 jewelIconAngles{};

    COPIED_FIELDS(UIWindow, holderTabContent, jewelTabContent, clickGesture, clickGestureRect, doneButton,
                  nextButton, holderMenu, holderColorMenu, jewelMenu, jewelColorMenu, holderMenuConfig,
                  holderColorMenuConfig, jewelMenuConfig, jewelColorMenuConfig, leftTabButton, rightTabButton,
                  holderIconAngles, jewelIconAngles)

    using MenuAction = std::function<void(int id)>;
    // Called every frame while a rotation button is held, with 1 for the left one and -1 for the right.
    std::function<void(float direction)> rotationAction;
    Ref<PlaceHolderJewelStep> placeHolderJewelStep;
    // Each menu runs its action with the picked id, then clears the item's new mark.
    MenuAction holderMenuAction;
    MenuAction holderColorMenuAction;
    MenuAction jewelMenuAction;
    MenuAction jewelColorMenuAction;

    void ShowDoneButton(bool show) { doneButton->node->SetActive(show); }
    // Only the first time.
    void ShowNextButton();
    void EnableJewelTabButton();
    bool IsJewelTabEnabled() const { return rightTabButton->IsEnabled(); }
    void ShowClickGesture(bool show);
    void ShowClickGestureToColor();
    // 0 shows the holder page, 1 the gem page.
    void OnTabClicked(int index);

    void SetHolderMenuAction(MenuAction action) { holderMenuAction = std::move(action); }
    void SetHolderColorMenuAction(MenuAction action) { holderColorMenuAction = std::move(action); }
    void SetJewelMenuAction(MenuAction action) { jewelMenuAction = std::move(action); }
    void SetJewelColorMenuAction(MenuAction action) { jewelColorMenuAction = std::move(action); }
    void SetDoneButtonAction(std::function<void()> action) { doneButtonAction = std::move(action); }
    void SetRotationAction(std::function<void(float)> action) { rotationAction = std::move(action); }

    // For rotation buttons, which the window's template leaves out.
    void OnLeftRotationButtonDown() { hold(1); }
    void OnLeftRotationButtonUp() { release(); }
    void OnRightRotationButtonDown() { hold(-1); }
    void OnRightRotationButtonUp() { release(); }

protected:
    void Start() override;
    void Update() override;

private:
    void onMenuClicked(const MenuAction& action, GameItemType type, int id);
    void hold(float direction);
    void release() { isHoldRotationButton = false; }
    // The open page's tab at its full size, the other smaller, so that the two tabs' colours do not say
    // which is open.
    void showOpenTab(int index);
    static constexpr float CLOSED_TAB_SCALE = 0.82f;

    std::function<void()> doneButtonAction;
    bool nextShowed = false;
    // Whether the next pick from the holder menu, or from the gem menu, moves the hand to its colour menu.
    // The first move ends both.
    bool holderHandToColor = false;
    bool jewelHandToColor = false;
    bool isHoldRotationButton = false;
    float rotationDirection = 0;
};

}  // namespace bauble
