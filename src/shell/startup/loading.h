#pragma once

#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace bauble {

// The full starter: migrates the save, loads the main scene behind a progress bar and sets up the SDK.
class Loading : public Component {
public:
    Ref<Image> progImg;

    void UpdateValue(float t) { progImg->fillAmount = t; }
    void SetLoadingPercentage(float displayProgress) { progImg->fillAmount = displayProgress; }
    // Another way in, which the start-up does not take: the bar moves a hundredth a frame, and the main scene
    // then replaces this one.
    Routine LoadMainScene2();

    COPIED_FIELDS(Component, progImg)

protected:
    void Start() override;

private:
    Routine LoadMainScene();
};

}  // namespace bauble
