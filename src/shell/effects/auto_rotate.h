#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Turns its node steadily about the chosen ones of its own axes, in the order x, y, z.
class AutoRotate : public Component {
public:
    // Degrees a second, about each chosen axis.
    float speed = 2;
    bool m_Rotate_X = false;
    bool m_Rotate_Y = false;
    bool m_Rotate_Z = false;

    COPIED_FIELDS(Component, speed, m_Rotate_X, m_Rotate_Y, m_Rotate_Z)

private:
    void Update() override;
};

}  // namespace bauble
