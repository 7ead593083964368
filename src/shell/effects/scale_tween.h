#pragma once

#include "platform/scene/component.h"

namespace bauble {

// When it starts, its node grows from nothing to unit scale in 1 / `speed` seconds, with an elastic start.
class ScaleTween : public Component {
public:
    float speed = 1;

    COPIED_FIELDS(Component, speed)

protected:
    void Start() override;
};

}  // namespace bauble
