/*
 * Builds a box brush from the node's transform, with `size` applied first, and hands it to
 * PaintStroke.
 */
#include "platform/paint/paint_decal.h"

namespace bauble {

void PaintDecal::PaintNow() {
    PaintBrush brush = PaintBrush::Box(node->LocalToWorld() * Compose(Vec3(0), Quat(), size));
    brush.shape = shape;
    brush.color = color;
    brush.opacity = opacity;
    brush.blend = blend;
    PaintStroke(brush, target, group);
}

}  // namespace bauble
