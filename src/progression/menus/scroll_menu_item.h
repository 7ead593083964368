#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menus/menu_item_data.h"

namespace bauble {

// Shows one entry of an item menu.
class ScrollMenuItem : public Component {
public:
    using SelectedAction = std::function<void(int id, const std::string& modelKey)>;
    using ClickedAction = std::function<void(Ref<ScrollMenuItem> sender, int id)>;

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Image> heightlightIcon;
    Ref<Node> lockIcon;
    Ref<Node> newIcon;
    Ref<Text> unlockDayText;
    // A pick calls both, in this order.
    SelectedAction buttonAction;
    ClickedAction buttonIdAction;

    COPIED_FIELDS(Component, button, icon, heightlightIcon, lockIcon, newIcon, unlockDayText, menuItemData)

    const bauble::MenuItemData& MenuItemData() const { return menuItemData; }
    // A picture or width that the data leaves out stays as it was.
    void SetMenuItemData(bauble::MenuItemData data);
    bool IsHighLight() const { return isHighLight; }
    void SetIsHighLight(bool value);
    void SetWidth(float width);

    void OnButtonClicked();
    // Picks the entry on the player's behalf: without a pulse, and it stays new.
    void MakeDefaultButton();
    void SetButtonClickAction(SelectedAction action) { buttonAction = std::move(action); }
    void SetButtonClickAction(ClickedAction action) { buttonIdAction = std::move(action); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onDataChanged(const bauble::MenuItemData& data);

    bauble::MenuItemData menuItemData;
    Ref<UiRect> cacheRectTransform;
    bool isHighLight = false;
};

}  // namespace bauble
