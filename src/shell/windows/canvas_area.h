#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Beside a canvas scaler: fits the layout to the width of a tall screen and to the height of a squat one.
class CanvasArea : public Component {
public:
    static bool IsPhone();

protected:
    void Start() override;

private:
    // A window can be resized at any time.
    void Update() override { matchScreen(); }
    void matchScreen();
};

}  // namespace bauble
