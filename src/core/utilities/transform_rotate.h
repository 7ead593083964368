#pragma once

#include "platform/scene/component.h"

namespace bauble::KR::Core {

// Turns its node steadily about one axis.
class TransformRotate : public Component {
public:
    enum class AroundAxis { Non = 0, X = 1, Y = 2, Z = 3 };
    enum class Space { World, Self };

    // Degrees per second.
    float speed = 10;
    AroundAxis axis = AroundAxis::Y;
    Space relativeTo = Space::World;

    COPIED_FIELDS(Component, speed, axis, relativeTo)

private:
    void Update() override;
};

}  // namespace bauble::KR::Core
