/*
 * Builds strokes and bounds them; a sphere is a capsule whose two ends are the same point.
 */
#include "platform/paint/paint_brush.h"

namespace bauble {

PaintBrush PaintBrush::Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }

PaintBrush PaintBrush::Capsule(Vec3 start, Vec3 end, float radius) {
    return {.kind = Kind::Capsule, .start = start, .end = end, .radius = radius};
}

PaintBrush PaintBrush::Box(const Mat4& boxToWorld) { return {.kind = Kind::Box, .boxToWorld = boxToWorld}; }

Bounds PaintBrush::Reach() const {
    if (kind == Kind::Box) return Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(boxToWorld);
    // The ends may come in either order: x from 4 to 1 with radius 0.5 reaches from 0.5 to 4.5.
    return {glm::min(start, end) - radius, glm::max(start, end) + radius};
}

}  // namespace bauble
