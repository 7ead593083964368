/*
 * Slides its node by small steps, turning round at either limit.
 */
#include "shell/effects/sculpture_move.h"

#include "platform/base/time.h"

namespace bauble {

void SculptureMove::Update() {
    if (!isPlay) return;
    const float x = node->LocalPosition().x;
    // Tested before the step, so the node may pass a limit by one step before it turns.
    if (x > initParticlePos.x + movePos) isRightMove = false;
    if (x < initParticlePos.x - movePos) isRightMove = true;
    const float step = speed * Time::Delta() * (isRightMove ? 1 : -1);
    node->SetPosition(node->Position() + node->Right() * step);
}

}  // namespace bauble
