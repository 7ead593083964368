#pragma once

#include "platform/tweens/tween.h"
#include "platform/ui/ui_rect.h"

namespace bauble {

// A bar that grows in width.
class ProgressBar : public Component {
public:
    Ref<UiRect> progressImageRectTransform;
    // The widths when empty and when full.
    float _minWidthValue = 0;
    float _maxWidthValue = 0;
    float increaseTime = 0;
    float currentProgress = 0;
    float maxValue = 1;

    COPIED_FIELDS(Component, progressImageRectTransform, _minWidthValue, _maxWidthValue, increaseTime,
                  currentProgress, maxValue)

    // Never narrower than empty nor wider than full.
    void SetProgress(float progress, bool withAnimation) { updateProgress(progress, withAnimation); }
    void SetProgressMaxValue(float value) { maxValue = value; }

private:
    void updateProgress(float progress, bool withAnimation);

    Tween growth;
};

}  // namespace bauble
