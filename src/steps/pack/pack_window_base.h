// The first packing windows, one for the box and one for its colour, which the packing window has replaced;
// nothing loads them now.
#pragma once

#include "platform/ui/pointer_events.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/unlocks/final_objective_type.h"
#include "shell/windows/ui_window.h"

namespace bauble {

class MainWindow;

class PackWindowBase : public UIWindow, public PressListener {
public:
    using SelectAction = std::function<void(int id, const std::string& name)>;
    // Before a list of one is picked on the player's behalf.
    static constexpr float ONLY_ITEM_DELAY = 0.3f;

    Ref<Node> btnConfirm;
    OptionalRef<HorizontalScrollMenu> packMenu;
    OptionalRef<MainWindow> mainUI;
    std::function<void()> completeCallback;
    FinalObjectiveType jewelType = FinalObjectiveType::Ring;

    COPIED_FIELDS(UIWindow, btnConfirm, packMenu, jewelType)

    // Fills the menu. A list of only one item is picked at once and its menu hidden.
    void SetPackConfig(Asset<HorizontalScrollMenuConfig> config);
    Asset<HorizontalScrollMenuConfig> PackConfig() const { return packConfig; }
    // A pick calls `act` and is remembered; confirm shows.
    void SetItemCallback(SelectAction act);
    void ShowConfirmBtn();
    // Button: closes the window and reports.
    void OnConfirm();
    void OnTap() {}
    // Where an entry's tap arrives; nothing answers it.
    virtual void OnTapItem(int /*index*/) {}
    int SelectedId() const { return selectedId; }

    void OnPointerDown(const PointerEvent&) override;

protected:
    void Start() override;
    // Narrows the menu's entries once it has its list.
    virtual void FilterItems() {}
    void hideTips();

    OptionalAsset<HorizontalScrollMenuConfig> packConfig;
    int selectedId = -1;
    SelectAction selectCall;
};

class PackWindow : public PackWindowBase {
protected:
    void Start() override;
};

class PackColorWindow : public PackWindowBase {
public:
    // The entries that the menu shows in place of its list's.
    std::vector<MenuItemData> filterdData;

protected:
    void Start() override;
    void FilterItems() override;
};

// An entry of the first packing windows, which tells its window when it is tapped.
class PackItemBase : public Component, public PressListener {
public:
    // Shown while it is the selected entry.
    Ref<Node> selectedImage;
    uint8_t index = 0;

    COPIED_FIELDS(Component, selectedImage, index)

    // At the start, 100, which is none.
    void SetSelectedIndex(int selected) { selectedImage->SetActive(selected == index); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Start() override { SetSelectedIndex(NONE_SELECTED); }

private:
    static constexpr int NONE_SELECTED = 100;
};

class PackBoxItem : public PackItemBase {};

}  // namespace bauble
