/*
 * Runs a two-stage pick in which a box choice unlocks the colours and a colour choice brings up
 * the confirm button. Init fills both menus and slides the content in; the pick callbacks are
 * wrapped in lambdas that record the box and hold colours back until there is one. Confirming
 * hides the button, reports to the owner and slides the content away.
 */
#include "steps/pack/pack_window2.h"

#include "platform/input/haptics.h"
#include "platform/tweens/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "shell/utilities/model_icon.h"

namespace bauble {

void PackWindow2::Awake() { btnConfirm->SetActive(false); }

void PackWindow2::Init(Asset<HorizontalScrollMenuConfig> boxConfig, Asset<HorizontalScrollMenuConfig> colors,
                       Asset<PackingColorConfig> packingColors, JewelColorPicker picker) {
    colorConfig = colors;
    packingColorConfig = packingColors;
    packMenu->SetMenuConfig(std::move(boxConfig));
    for (Ref<ScrollMenuItem> entry : packMenu->menuItemList) {
        const std::string& model = entry->MenuItemData().ModelAssetRef;
        if (model.empty()) continue;
        if (const Asset<Sprite> picture = ModelIcon(model, iconModelAngles)) entry->icon->sprite = picture;
    }
    packColorMenu->SetMenuConfig(std::move(colors));
    const Ref<PackWindow2> self = this;
    // The picker is captured by value because the call runs 0.2 seconds later, after Init has
    // returned, and the window is checked because it may be gone by then.
    Tween::DelayedCall(node, TINT_DELAY, [self, picker] {
        if (self) self->SetItemColor(picker);
    });
    content = node->Children().front();
    slide(-SLIDE_IN_FROM, 0);
}

void PackWindow2::SetItemColor(const JewelColorPicker& picker) {
    for (Ref<ScrollMenuItem> entry : packColorMenu->menuItemList)
        entry->icon->color = picker.GetColors(entry->MenuItemData().Id);
}

void PackWindow2::SelectBoxCallback(PickAction callback) {
    const Ref<PackWindow2> self = this;
    packMenu->SetMenuSelectedAction([self, callback](int id, const std::string& name) {
        if (!self) return;
        if (callback) callback(id, name);
        // Set after the callback has run, so a callback that reads SelectedBoxId still gets the
        // previous box, or -1 on the first pick.
        self->selectedBoxId = id;
        self->bindColorMenu();
    });
}

void PackWindow2::SelectColorCallback(PickAction callback) {
    colorMenuCallback = std::move(callback);
    bindColorMenu();
}

void PackWindow2::bindColorMenu() {
    const Ref<PackWindow2> self = this;
    packColorMenu->SetMenuSelectedAction([self](int id, const std::string& name) {
        if (self) self->ColorMenuCall(id, name);
    });
}

void PackWindow2::ColorMenuCall(int id, const std::string& name) {
    // At -1 no box has been picked yet, and a colour tap does nothing.
    if (selectedBoxId < 0) return;
    if (colorMenuCallback) colorMenuCallback(id, name);
    btnConfirm->SetActive(true);
    if (tip) tip->SetActive(false);
}

void PackWindow2::OnConfirm() {
    btnConfirm->SetActive(false);
    if (CompleteCallback) CompleteCallback();
    Haptics::Play(Haptic::Selection);
    slide(0, -SLIDE_OUT_TO);
}

// Offsets count from where the content stands at the call. From a rest of y = 40, slide(-500, 0)
// puts it at -460 and moves it up to 40; slide(0, -800) takes it from 40 to -760.
void PackWindow2::slide(float fromOffset, float toOffset) {
    const Ref<UiRect> moved = content->Get<UiRect>();
    const Vec2 rest = moved->AnchoredPosition();
    moved->SetAnchoredPosition(rest + Vec2(0, fromOffset));
    Tween::Value(content, fromOffset, toOffset, SLIDE_SECONDS,
                 [moved, rest](float y) { moved->SetAnchoredPosition(rest + Vec2(0, y)); });
}

}  // namespace bauble
