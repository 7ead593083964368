/*
 * Turns the component's settings into a brush for PaintStroke, which picks the textures; a dab at
 * one point is a capsule whose ends coincide.
 */
#include "platform/paint/paint_sphere.h"

namespace bauble {

void PaintSphere::PaintAt(Vec3 point, Ref<Paintable> on) { PaintBetween(point, point, on); }

void PaintSphere::PaintBetween(Vec3 from, Vec3 to, Ref<Paintable> on) {
    if (!IsActiveAndEnabled()) return;
    PaintBrush brush = PaintBrush::Capsule(from, to, radius);
    brush.color = color;
    brush.hardness = hardness;
    brush.opacity = opacity;
    brush.blend = blend;
    PaintStroke(brush, target, group, on);
}

}  // namespace bauble
