#include "progression/menus/progress_bar.h"

#include <cmath>

namespace bauble {
namespace {

constexpr float GROW_SECONDS = 0.5f;

}  // namespace

void ProgressBar::updateProgress(float progress, bool withAnimation) {
    // A share that cannot be reckoned, as when there is nothing left to unlock, shows a full bar.
    const float share = maxValue > 0 && !std::isnan(progress) ? progress / maxValue : 1;
    const Vec2 from = progressImageRectTransform->SizeDelta();
    const Vec2 to(Lerp(_minWidthValue, _maxWidthValue, share), from.y);

    growth.Cancel();
    if (!withAnimation) {
        progressImageRectTransform->SetSizeDelta(to);
        return;
    }
    growth = Tween::Value(node, 0, 1, GROW_SECONDS, [this, from, to](float t) {
                 progressImageRectTransform->SetSizeDelta(Lerp(from, to, t));
             }).SetEase(Ease::Linear);
}

}  // namespace bauble
