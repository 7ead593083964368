#pragma once

#include "progression/menus/scroll_menu_item.h"
#include "progression/unlocks/game_item_type.h"

namespace bauble {

// What an item menu offers.
class HorizontalScrollMenuConfig {
public:
    GameItemType ItemType = GameItemType::None;
    std::vector<MenuItemData> menuItemDatas;
    // The key of the entries' template.
    std::string ItemAssetReference;

    // Takes the entries' marks from the unlock state. An item that it does not know is unlocked.
    void updateItem();
    const std::vector<MenuItemData>& MenuItemDatas();
    Ref<Node> GetMenuItemAsset();
    // A new copy of the template.
    Ref<ScrollMenuItem> GetMenuItemObject();

private:
    Ref<Node> itemAsset;
};

}  // namespace bauble
