#pragma once

#include "platform/ui/scroll_view.h"
#include "progression/menus/horizontal_scroll_menu_config.h"

namespace bauble {

// The row from which the player picks a tool, a material or a colour. Locked entries come last.
class HorizontalScrollMenu : public Component {
public:
    using Config = Asset<bauble::HorizontalScrollMenuConfig>;

    OptionalRef<Text> titleTextMesh;
    OptionalRef<Node> titleContainer;
    Ref<ScrollView> scrollRect;
    // Shows the unlocked entries last one first.
    bool enableReverseMenu = true;
    // In the order shown.
    std::vector<Ref<ScrollMenuItem>> menuItemList;
    std::function<void(int id)> menuItemClickedAction;
    Ref<ScrollMenuItem> selectedMenuItem;

    COPIED_FIELDS(Component, titleTextMesh, titleContainer, scrollRect, enableReverseMenu,
                  horizontalScrollMenuConfig)

    Config HorizontalScrollMenuConfig() const { return horizontalScrollMenuConfig; }
    void SetHorizontalScrollMenuConfig(Config config) { SetMenuConfig(std::move(config)); }
    void SetMenuConfig(Config config);
    // For a chosen set of entries. The menu takes `menuItem` over, as its first entry.
    void SetMenuItemData(const std::vector<MenuItemData>& items, Ref<ScrollMenuItem> menuItem);
    // An empty title is hidden.
    void SetTitle(const std::string& title);
    int GetMenuItemCount();

    // For the entries that the menu has now.
    void SetMenuSelectedAction(const ScrollMenuItem::SelectedAction& action);
    void SetMenuSelectedAction(std::function<void(int id)> action) {
        menuItemClickedAction = std::move(action);
    }
    // In the order shown. Throws for an index outside the entries.
    void SetDefaultSelectedButton(int index) { menuItemList.at(index)->MakeDefaultButton(); }

private:
    void fillMenuContent(const std::vector<MenuItemData>& items, Ref<ScrollMenuItem> menuItem);
    void onItemClicked(Ref<ScrollMenuItem> sender, int id);

    OptionalAsset<bauble::HorizontalScrollMenuConfig> horizontalScrollMenuConfig;
};

}  // namespace bauble
