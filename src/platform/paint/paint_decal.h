#pragma once

#include "platform/paint/paintable.h"

namespace bauble {

// Paints a box in every frame in which it is shown, after the updates: the box of `size` about its node,
// turned and scaled with it, lays its colour (and its shape's) onto whatever surface lies inside it. It
// paints `target`, or else the textures of its group on every enabled Paintable that the box reaches. To
// paint for a moment, show the node and hide it again.
class PaintDecal : public Component {
public:
    OptionalRef<PaintableTexture> target;
    int group = 0;
    Color color = WHITE;
    // Across the box's x and y. Its colour tints and its alpha cuts out; white when empty.
    OptionalAsset<Texture> shape;
    // In the node's units; z is the depth that it reaches through.
    Vec3 size{1};
    float opacity = 1;
    PaintBlend blend = PaintBlend::Over;

    // Paints once, now, even when disabled.
    void PaintNow();

    COPIED_FIELDS(Component, target, group, color, shape, size, opacity, blend)

private:
    void LateUpdate() override { PaintNow(); }
};

}  // namespace bauble
