/*
 * Each update turns the node by speed times the frame's time: 10 degrees per second over 0.02
 * seconds gives 0.2 degrees.
 */
#include "core/utilities/transform_rotate.h"

#include "platform/base/time.h"

namespace bauble::KR::Core {

void TransformRotate::Update() {
    if (axis == AroundAxis::Non) return;
    const Vec3 direction = axis == AroundAxis::X ? RIGHT : axis == AroundAxis::Y ? UP : FORWARD;
    const Quat turn = AngleAxis(speed * Time::Delta(), direction);
    if (relativeTo == Space::World) {
        // Multiplying on the left turns about the world's axis; on the right, as below, about the
        // node's own.
        node->SetRotation(turn * node->Rotation());
    } else {
        node->SetLocalRotation(node->LocalRotation() * turn);
    }
}

}  // namespace bauble::KR::Core
