/*
 * Fills a scrolling row with copies of one entry and tracks the entry picked last. A config and a
 * given list both end in fillMenuContent, which replaces the whole row and binds the entries to
 * onItemClicked. A picked entry calls back there, which moves the highlight and hands the id to
 * menuItemClickedAction.
 */
#include "progression/menus/horizontal_scroll_menu.h"

#include <algorithm>

#include "platform/ui/ui_rect.h"

namespace bauble {

void HorizontalScrollMenu::SetMenuConfig(Config config) {
    horizontalScrollMenuConfig = config;
    // Must come before the fill, which sorts the entries by IsUnlocked.
    config->updateItem();
    fillMenuContent(config->menuItemDatas, config->GetMenuItemObject());
}

void HorizontalScrollMenu::SetMenuItemData(const std::vector<MenuItemData>& items,
                                           Ref<ScrollMenuItem> menuItem) {
    fillMenuContent(items, menuItem);
}

void HorizontalScrollMenu::SetTitle(const std::string& title) {
    if (titleContainer) titleContainer->SetActive(!title.empty());
    if (titleTextMesh) titleTextMesh->text = title;
}

int HorizontalScrollMenu::GetMenuItemCount() {
    return static_cast<int>(horizontalScrollMenuConfig->MenuItemDatas().size());
}

void HorizontalScrollMenu::SetMenuSelectedAction(const ScrollMenuItem::SelectedAction& action) {
    // The action sits on the entries themselves, so it has to be set again after a refill;
    // menuItemClickedAction stays.
    for (Ref<ScrollMenuItem> item : menuItemList) item->buttonAction = action;
}

void HorizontalScrollMenu::fillMenuContent(const std::vector<MenuItemData>& items,
                                           Ref<ScrollMenuItem> menuItem) {
    const Ref<Node> content = scrollRect->content->node;
    for (Ref<Node> child : content->Children()) child->Destroy();
    menuItemList.clear();
    if (items.empty()) {
        // The menu owns the entry it was handed, so an empty row must not leave it behind.
        menuItem->node->Destroy();
        return;
    }

    std::vector<MenuItemData> ordered = items;
    const auto firstLocked = std::stable_partition(ordered.begin(), ordered.end(),
                                                   [](const MenuItemData& item) { return item.IsUnlocked; });
    // With entries 1 to 4 and 2 locked, the partition gives 1, 3, 4, 2 and this makes it 4, 3, 1,
    // 2.
    if (enableReverseMenu) std::reverse(ordered.begin(), firstLocked);

    menuItem->node->SetParent(content, Keep::Local);
    for (MenuItemData& data : ordered) {
        // Each entry is a copy of the one before, and keeps what its own data leaves out.
        if (!menuItemList.empty()) menuItem = Instantiate(menuItem, content);
        menuItem->SetMenuItemData(std::move(data));
        menuItem->buttonIdAction = std::bind_front(&HorizontalScrollMenu::onItemClicked, this);
        menuItemList.push_back(menuItem);
    }
}

void HorizontalScrollMenu::onItemClicked(Ref<ScrollMenuItem> sender, int id) {
    // Cleared before the new one is lit, so picking the same entry twice leaves it lit.
    if (selectedMenuItem) selectedMenuItem->SetIsHighLight(false);
    selectedMenuItem = sender;
    sender->SetIsHighLight(true);
    if (const auto action = menuItemClickedAction) action(id);
}

}  // namespace bauble
