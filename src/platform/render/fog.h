#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace bauble {

// Fades what is far from the camera towards a colour, for the cameras that see its node's layer; the one
// enabled last counts. The lit shaders apply it; unlit ones and the interface are left clear.
class Fog : public Component {
public:
    Color color = Color::Hex(0xFFF6E9);
    // In the world, from the camera: nearer than the start is clear, beyond the end is all fog.
    float startDistance = 5;
    float endDistance = 30;

    // The one enabled last, whatever its layer; empty when none is enabled. For scene code that recolours
    // the fog of its scene.
    static Ref<Fog> Latest();
    // From 0, clear, to 1, all fog, at this distance from the camera.
    float Amount(float distance) const;

    COPIED_FIELDS(Component, color, startDistance, endDistance)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bauble
