/*
 * Joins a menu's fixed entries with the current unlock state and supplies the entry objects that
 * show them. MenuItemDatas refreshes the marks at each call, while the template is loaded once and
 * kept.
 */
#include "progression/menus/horizontal_scroll_menu_config.h"

#include "platform/base/log.h"
#include "progression/flow/game_manager.h"

namespace bauble {

void HorizontalScrollMenuConfig::updateItem() {
    for (MenuItemData& entry : menuItemDatas) {
        const auto item = GameManager::Instance()->GameState().GetGameItem(ItemType, entry.Id);
        entry.IsNew = item && item->IsNew;
        entry.IsUnlocked = !item || item->IsUnlocked;
        // An item with UnlockLevel 3 is shown as "Day 5", since the entry adds 2. Without an item
        // the configured day stays.
        if (item) entry.UnlockDay = item->UnlockLevel;
    }
}

const std::vector<MenuItemData>& HorizontalScrollMenuConfig::MenuItemDatas() {
    updateItem();
    return menuItemDatas;
}

Ref<Node> HorizontalScrollMenuConfig::GetMenuItemAsset() {
    if (!itemAsset) itemAsset = Assets::LoadTemplate(ItemAssetReference);
    return itemAsset;
}

Ref<ScrollMenuItem> HorizontalScrollMenuConfig::GetMenuItemObject() {
    const Ref<Node> original = GetMenuItemAsset();
    Log::Info("asset:{}", original->name);
    // The caller gets a copy because the menu reparents or destroys it, and the template must
    // last.
    return Instantiate(original)->Get<ScrollMenuItem>();
}

}  // namespace bauble
