/*
 * Shows and hides a window by running scale and fade tweens side by side, with a separate delayed
 * call that ends the motion. The tweens use unscaled time, so a popup still moves while game time
 * is slowed or stopped. Either group may be missing, and is then skipped.
 */
#include "shell/effects/popup_anim.h"

#include <algorithm>

#include "platform/tweens/tween.h"

namespace bauble {

void PopupAnim::Awake() {
    const Ref<Node> scaled = node->Find("UIRoot");
    const Ref<Node> unscaled = node->Find("UnAnimRoot");
    if (scaled) ScaleCanvas = scaled->GetOrAdd<CanvasGroup>();
    if (unscaled) UnScaleCanvas = unscaled->GetOrAdd<CanvasGroup>();
}

void PopupAnim::ShowUis(std::function<void()> OnOver) {
    setTouchable(false);
    if (useScaleEffect && ScaleCanvas) {
        ScaleCanvas->node->SetLocalScale(Vec3(0));
        Tween::Scale(ScaleCanvas->node, toScale, scaleAniTime).SetEase(scaleShowType).UseUnscaledTime();
    }
    if (useAlphaEffect) {
        // `fade` sets out from the present alpha, so without this a group that is already opaque
        // would not fade in.
        for (Ref<CanvasGroup> group : {ScaleCanvas, UnScaleCanvas}) {
            if (group) group->alpha = 0;
        }
        fade(1, alphaShowType);
    }
    finishAfter(std::move(OnOver));
}

void PopupAnim::HideUI(std::function<void()> OnOver) {
    setTouchable(false);
    if (useScaleEffect && ScaleCanvas) {
        Tween::Scale(ScaleCanvas->node, Vec3(0), alphaAniTime).SetEase(scaleHideType).UseUnscaledTime();
    }
    if (useAlphaEffect) fade(0, alphaHideType);
    finishAfter(std::move(OnOver));
}

void PopupAnim::fade(float to, Ease ease) {
    for (Ref<CanvasGroup> group : {ScaleCanvas, UnScaleCanvas}) {
        if (!group) continue;
        Tween::Value(group->node, group->alpha, to, alphaAniTime,
                     [group](float alpha) { group->alpha = alpha; })
            .SetEase(ease)
            .UseUnscaledTime();
    }
}

void PopupAnim::finishAfter(std::function<void()> OnOver) {
    // The longer of the two times, so neither tween is cut off: 0.35 and 0.2 give 0.35 seconds.
    // The wait is the same with either effect switched off.
    Tween::DelayedCall(node, std::max(scaleAniTime, alphaAniTime), [this, OnOver = std::move(OnOver)] {
        // Before `OnOver`, so that the callback can still block touches again.
        setTouchable(true);
        if (OnOver) OnOver();
    }).UseUnscaledTime();
}

void PopupAnim::setTouchable(bool value) {
    for (Ref<CanvasGroup> group : {ScaleCanvas, UnScaleCanvas}) {
        if (group) group->blocksRaycasts = value;
    }
}

}  // namespace bauble
