#pragma once

#include "platform/base/asset.h"
#include "platform/render/texture.h"

namespace bauble {

// How a stroke meets what a texture holds. Over lays its colour on top with straight alpha; Replace moves
// every channel towards the brush's, alpha too, so that it can also wipe paint away; Add adds and saturates.
enum class PaintBlend { Over, Replace, Add };

// One stroke of paint, placed in the world: a capsule (a sphere when its ends meet) or a box.
struct PaintBrush {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    Vec3 start;
    Vec3 end;
    float radius = 0;
    // From the box, which spans -0.5..0.5 along each axis, into the world. A flat box paints nothing.
    Mat4 boxToWorld{1};
    // Across the box's x and y; its colour tints and its alpha cuts out. White when empty.
    OptionalAsset<Texture> shape;
    Color color = WHITE;
    // From 0 to 1.
    float opacity = 1;
    // From 0, fading from the middle to the rim, to 1, a hard rim. Capsules only.
    float hardness = 1;
    PaintBlend blend = PaintBlend::Over;

    static PaintBrush Sphere(Vec3 center, float radius);
    static PaintBrush Capsule(Vec3 start, Vec3 end, float radius);
    // The box that `boxToWorld` makes of -0.5..0.5.
    static PaintBrush Box(const Mat4& boxToWorld);

    // The box around all that it may touch, in the world.
    Bounds Reach() const;
};

}  // namespace bauble
