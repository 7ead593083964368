/*
 * Drags a node over the colliders under the pointer, from a press anywhere on the screen until the
 * release.
 */
#include "shell/effects/drag_motion.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace bauble {

void DragMotion::Update() {
    if (Input::PointerPressed()) {
        isTouchDown = true;
        // Keeps the gap between node and pointer, so the node does not jump to the finger: with
        // the node at x 120 and a press at 100, a move to 150 aims at 170.
        mouseOffset = mainCamera->WorldToScreenPoint(node->Position()) - Vec3(Input::PointerPosition(), 0);
    }
    if (isTouchDown && Input::PointerHeld()) {
        const Vec2 aim = Input::PointerPosition() + Vec2(mouseOffset);
        const std::optional<RaycastHit> hit =
            Physics::Raycast(mainCamera->ScreenPointToRay(aim), Physics::RAY_REACH, rayDetectLayerMask);
        // Without a hit the node stays where it is.
        if (hit) node->SetPosition(hit->point);
        // Raised again on each held frame within range, not just on arrival.
        if (targetTransform && glm::distance(targetTransform->Position(), node->Position()) < approachRange) {
            approachTargetEvent.Raise();
        }
    }
    if (Input::PointerReleased()) isTouchDown = false;
}

}  // namespace bauble
