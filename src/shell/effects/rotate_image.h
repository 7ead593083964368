#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Turns its node by a fixed angle about z every frame, however long the frame.
class RotateImage : public Component {
public:
    float rotateAnglePerFrame = 1;

    COPIED_FIELDS(Component, rotateAnglePerFrame)

private:
    void Update() override;
};

// Turns its node about its own z at a steady rate, in degrees a second.
class RotatePic : public Component {
public:
    float speed = 30;

    COPIED_FIELDS(Component, speed)

private:
    void Update() override;
};

}  // namespace bauble
