#pragma once

#include "steps/decoration/sticker_control.h"
#include "steps/framework/base_window.h"

namespace bauble {

class DecorationStep;

// The charm menu, Done, the pinch hint, the undo button and the handle of the selected charm.
class DecorationWiindow : public BaseWindow {
public:
    Ref<UiRect> partControlUI;
    Ref<Node> pinch;
    // How the menu's pictures show the charms.
    Vec3 iconModelAngles{};

    COPIED_FIELDS(BaseWindow, partControlUI, pinch, iconModelAngles)

    Ref<DecorationStep> decorationStep() const { return step; }
    void setDecorationStep(Ref<DecorationStep> value) { step = value; }
    void ShowPinch(bool show) { pinch->SetActive(show); }
    // Takes every charm off the ring, the selected one too.
    void Undo();

protected:
    void Awake() override;

private:
    OptionalRef<DecorationStep> step;
};

}  // namespace bauble
