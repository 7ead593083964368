#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Every camera sees its scene as in a photographer's studio that turns with it: a key light over the left
// shoulder and soft boxes to reflect. Shadows fall around the nearer of the things that it sees. This
// component departs from that for the cameras that see its node's layer; the one enabled last counts.
class Lighting : public Component {
public:
    static inline const Vec3 DEFAULT_TO_LIGHT{-0.42f, 0.8f, -0.43f};

    // Towards the key light: x to the camera's right, y up, z away from the camera.
    Vec3 toLight = DEFAULT_TO_LIGHT;
    // From 0, no shadows, to 1.
    float shadowStrength = 1;
    // Above 0, shadows fall within this distance of the node. The smaller it is, the sharper they are.
    float shadowRadius = 0;

    COPIED_FIELDS(Component, toLight, shadowStrength, shadowRadius)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bauble
