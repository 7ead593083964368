// The packing window: a row of boxes and, once a box is picked, a row of its colours and the confirm button.
#pragma once

#include "progression/menus/horizontal_scroll_menu.h"
#include "shell/windows/ui_window.h"
#include "steps/items/item_lists.h"
#include "steps/pack/jewel_color_picker.h"

namespace bauble {

class PackWindow2 : public UIWindow {
public:
    static constexpr const char* TEMPLATE_KEY = "UI_PackWindow2";
    // Before the colour icons are tinted.
    static constexpr float TINT_DELAY = 0.2f;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // How far below its place the content starts, and where it goes.
    static constexpr float SLIDE_IN_FROM = 500;
    static constexpr float SLIDE_OUT_TO = 800;

    using PickAction = std::function<void(int id, const std::string& name)>;

    Ref<HorizontalScrollMenu> packMenu;
    Ref<HorizontalScrollMenu> packColorMenu;
    Ref<Node> btnConfirm;
    // Shows where the confirm button will, until it does.
    OptionalRef<Node> tip;
    // How a box is turned for its picture in the menu.
    Vec3 iconModelAngles{};

    COPIED_FIELDS(UIWindow, packMenu, packColorMenu, btnConfirm, tip, iconModelAngles)

    void Init(Asset<HorizontalScrollMenuConfig> boxConfig, Asset<HorizontalScrollMenuConfig> colorConfig,
              Asset<PackingColorConfig> packingColorConfig, JewelColorPicker picker);
    // A box pick calls `callback` and lets colours be picked.
    void SelectBoxCallback(PickAction callback);
    void SelectColorCallback(PickAction callback);
    void SetCompleteCallback(std::function<void()> callback) { CompleteCallback = std::move(callback); }
    void OnConfirm();
    // Each colour's icon shows the colour that the box takes from it.
    void SetItemColor(const JewelColorPicker& picker);

    int SelectedBoxId() const { return selectedBoxId; }
    Ref<Node> Content() const { return content; }

protected:
    void Awake() override;

private:
    void ColorMenuCall(int id, const std::string& name);
    void bindColorMenu();
    // Moves the content from this far above its place to this far, both negative for below.
    void slide(float fromOffset, float toOffset);

    OptionalAsset<HorizontalScrollMenuConfig> colorConfig;
    OptionalAsset<PackingColorConfig> packingColorConfig;
    int selectedBoxId = -1;
    OptionalRef<Node> content;
    std::function<void()> CompleteCallback;
    PickAction colorMenuCallback;
};

}  // namespace bauble
