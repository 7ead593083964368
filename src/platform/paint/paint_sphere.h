#pragma once

#include "platform/paint/paintable.h"

namespace bauble {

// A round brush that paints where it is told, while it is enabled: onto `target`, or else onto the textures
// of its group on what was hit. Lengths are in the world.
class PaintSphere : public Component {
public:
    Color color = WHITE;
    float radius = 0.01f;
    float hardness = 1;
    float opacity = 1;
    PaintBlend blend = PaintBlend::Over;
    int group = 0;
    OptionalRef<PaintableTexture> target;

    // A sphere around the point. Without `on`, every enabled Paintable that it reaches is painted.
    void PaintAt(Vec3 point, Ref<Paintable> on = nullptr);
    // A capsule, as the sphere would paint moving from one point to the other.
    void PaintBetween(Vec3 from, Vec3 to, Ref<Paintable> on = nullptr);

    COPIED_FIELDS(Component, color, radius, hardness, opacity, blend, group, target)
};

}  // namespace bauble
