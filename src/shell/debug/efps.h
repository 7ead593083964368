#pragma once

#include "platform/ui/text.h"

namespace bauble {

// Shows the frame rate in green at the top left of the screen, refreshed every half second. Starting, it
// asks for 300 frames a second, for the rest of the process.
class EFPS : public Component {
public:
    static constexpr int TARGET_FRAME_RATE = 300;

    float mUpdateTime = 0.5f;
    float mStartTimer = 0;
    float mFPS = 0;
    int mFrames = 0;

    COPIED_FIELDS(Component, mUpdateTime)

protected:
    void Start() override;

private:
    void Update() override;

    // The label and its style, on a canvas of its own over everything.
    Ref<Text> mStyle;
};

}  // namespace bauble
