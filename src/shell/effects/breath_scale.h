#pragma once

#include "platform/scene/component.h"

namespace bauble {

// While enabled, its node swells from unit scale to `scale` and back, without end.
class BreathScale : public Component {
public:
    // At the top of a breath.
    float scale = 1.1f;
    // Half a breath, in or out, lasts 1 / speed seconds.
    float speed = 1.25f;

    COPIED_FIELDS(Component, scale, speed)

protected:
    void OnEnable() override;
    // Stops every tween of the node, not only its own.
    void OnDisable() override;
};

}  // namespace bauble
