#pragma once

#include <functional>

#include "platform/tweens/ease.h"
#include "platform/ui/canvas_group.h"

namespace bauble {

// Pops a window's "UIRoot" in and out, scaled and faded, with "UnAnimRoot" fading beside it. Neither group
// catches touches until the motion is over. It hides and destroys nothing itself.
class PopupAnim : public Component {
public:
    Ref<CanvasGroup> ScaleCanvas;
    Ref<CanvasGroup> UnScaleCanvas;
    bool useAlphaEffect = true;
    float alphaAniTime = 0.2f;
    Ease alphaShowType = Ease::InQuad;
    Ease alphaHideType = Ease::OutQuad;
    bool useScaleEffect = true;
    float scaleAniTime = 0.35f;
    Ease scaleShowType = Ease::OutBack;
    Ease scaleHideType = Ease::InBack;
    Vec3 toScale = ONE;

    COPIED_FIELDS(Component, useAlphaEffect, alphaAniTime, alphaShowType, alphaHideType, useScaleEffect,
                  scaleAniTime, scaleShowType, scaleHideType, toScale)

    // `OnOver` runs once both groups catch touches again.
    void ShowUis(std::function<void()> OnOver = {});
    // Shrinks over the fade's time, yet waits as long as a show before `OnOver`.
    void HideUI(std::function<void()> OnOver = {});

protected:
    void Awake() override;

private:
    void fade(float to, Ease ease);
    void finishAfter(std::function<void()> OnOver);
    void setTouchable(bool value);
};

}  // namespace bauble
