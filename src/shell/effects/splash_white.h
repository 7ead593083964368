#pragma once

#include <functional>

#include "platform/tweens/ease.h"
#include "platform/ui/canvas_group.h"

namespace bauble {

// A white flash over the whole screen that fades in a second and then destroys itself: it hides a cut from
// one view to another.
class SplashWhite : public Component {
public:
    static constexpr const char* TEMPLATE_KEY = "Assets/SplashWhite";
    static constexpr float FADE_SECONDS = 1;

    Ref<CanvasGroup> White;
    Ease alphaHideType = Ease::InQuad;

    COPIED_FIELDS(Component, White, alphaHideType)

    // A fresh flash at the root of the active scene; empty when its template is missing.
    static Ref<SplashWhite> Creat();
    // `pAction` runs once the flash is gone. With `pDontDes`, a scene load does not cut it short.
    void ShowSplashWhite(std::function<void()> pAction = {}, bool pDontDes = false);
    void DoAction();
};

}  // namespace bauble
