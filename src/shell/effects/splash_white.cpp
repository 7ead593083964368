/*
 * Makes a flash from a template, and fades it by a tween that ends in its destruction. Callers
 * take one from `Creat`, check that it is not empty, and call `ShowSplashWhite` on it once.
 */
#include "shell/effects/splash_white.h"

#include "platform/tweens/tween.h"
#include "shell/utilities/game_util.h"

namespace bauble {

Ref<SplashWhite> SplashWhite::Creat() {
    const Ref<Node> original = GameUtil::LoadObjectByKey<Node>(TEMPLATE_KEY);
    if (!original) return nullptr;
    return Instantiate(original)->Get<SplashWhite>();
}

void SplashWhite::ShowSplashWhite(std::function<void()> pAction, bool pDontDes) {
    if (pDontDes) node->KeepAcrossScenes();
    White->node->SetActive(true);
    White->alpha = 1;
    Tween::Value(node, 1, 0, FADE_SECONDS, [this](float alpha) { White->alpha = alpha; })
        .SetEase(alphaHideType)
        .UseUnscaledTime()
        .OnComplete([this, pAction = std::move(pAction)] {
            // The node is hidden and given up for destruction first, so `pAction` must not count
            // on the flash.
            DoAction();
            if (pAction) pAction();
        });
}

void SplashWhite::DoAction() {
    White->node->SetActive(false);
    node->Destroy();
}

}  // namespace bauble
