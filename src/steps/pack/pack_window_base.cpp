/*
 * Drives a single-menu pick shared by a box window and a colour window, which differ in the tip
 * they show and in whether the menu's entries are replaced. SetPackConfig fills the menu, and a
 * pick made there goes to the callback from SetItemCallback and is kept as selectedId. With a
 * one-item list a delayed call makes the pick instead. OnConfirm hides the window and then
 * reports.
 */
#include "steps/pack/pack_window_base.h"

#include "platform/input/haptics.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"

namespace bauble {

void PackWindowBase::Start() {
    btnConfirm->SetActive(false);
    if (!packMenu) packMenu = node->GetInChildren<HorizontalScrollMenu>(Search::All);
    const Ref<UIManager> windows = UIManager::Instance();
    if (const Ref<MainWindow> hud = windows ? windows->GetMainWindow().As<MainWindow>() : nullptr)
        mainUI = hud;
}

void PackWindowBase::hideTips() {
    if (mainUI) mainUI->HideTips();
}

void PackWindowBase::SetPackConfig(Asset<HorizontalScrollMenuConfig> config) {
    packConfig = config;
    packMenu->SetMenuConfig(config);
    // Must follow both lines above: PackColorWindow replaces the menu's entries here and reads
    // packConfig to do it. Its filterdData has to be filled before SetPackConfig is called.
    FilterItems();
    const std::vector<MenuItemData>& items = config->MenuItemDatas();
    // Counts the config's own items, not the entries that FilterItems left in the menu.
    if (items.size() != 1) return;
    const int id = items.front().Id;
    // The entry that carries the id, wherever the menu put it.
    for (Ref<ScrollMenuItem> entry : packMenu->menuItemList) {
        if (entry->MenuItemData().Id == id) entry->MakeDefaultButton();
    }
    packMenu->node->SetActive(false);
    hideTips();
    btnConfirm->SetActive(true);
    selectedId = id;
    const Ref<PackWindowBase> self = this;
    Tween::DelayedCall(node, ONLY_ITEM_DELAY, [self, id] {
        // selectCall is read when the delay ends, so a callback set within 0.3 seconds after
        // SetPackConfig still gets the pick.
        if (self && self->selectCall) self->selectCall(id, "");
    });
}

void PackWindowBase::SetItemCallback(SelectAction act) {
    selectCall = act;
    btnConfirm->SetActive(true);
    const Ref<PackWindowBase> self = this;
    packMenu->SetMenuSelectedAction([self, act](int id, const std::string& name) {
        if (act) act(id, name);
        if (self) self->selectedId = id;
    });
}

void PackWindowBase::ShowConfirmBtn() {
    btnConfirm->SetActive(true);
    hideTips();
}

void PackWindowBase::OnConfirm() {
    Hide();
    if (completeCallback) completeCallback();
    Haptics::Play(Haptic::Selection);
}

void PackWindowBase::OnPointerDown(const PointerEvent&) { hideTips(); }

void PackWindow::Start() {
    PackWindowBase::Start();
    if (mainUI) mainUI->ShowTips("SELECT A BOX");
}

void PackColorWindow::Start() {
    PackWindowBase::Start();
    if (mainUI) mainUI->ShowTips("SELECT A COLOR");
}

void PackColorWindow::FilterItems() {
    packMenu->SetMenuItemData(filterdData, packConfig->GetMenuItemObject());
}

void PackItemBase::OnPointerClick(const PointerEvent&) {
    // Climbs from the parent to the root without stopping at the first match, so each window on
    // the way up is told.
    for (Ref<Node> up = node->Parent(); up; up = up->Parent()) {
        if (const Ref<PackWindowBase> window = up->Get<PackWindowBase>()) window->OnTapItem(index);
    }
}

}  // namespace bauble
