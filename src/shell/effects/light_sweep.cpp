/*
 * Waits out a timer, then runs one tween per sweep, whose completion unlocks and restarts the
 * timer.
 */
#include "shell/effects/light_sweep.h"

#include "platform/base/time.h"
#include "platform/tweens/tween.h"

namespace bauble {

void LightSweep::Update() {
    if (!PlayAnim) return;
    timer -= Time::Delta();
    if (timer > 0 || animLock) return;
    animLock = true;
    const int axis = static_cast<int>(rotateAixs);
    // Only the swept axis is put back; the other two keep their present values.
    Vec3 start = initPos();
    start[axis] = startPos;
    node->SetLocalPosition(start);
    Tween::MoveLocalAxis(node, axis, endPos, turnTime).SetEase(Ease::InOutQuad).OnComplete([this] {
        animLock = false;
        timer = idleTime;
    });
}

}  // namespace bauble
