#include "progression/menus/progress_bar.h"

namespace bauble {
namespace {

constexpr float GROW_SECONDS = 0.5f;

}  // namespace

void ProgressBar::updateProgress(float progress, bool withAnimation) {
    const float share = maxValue > 0 ? progress / maxValue : 1;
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
