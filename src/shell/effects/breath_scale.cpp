/*
 * Starts each breath from unit scale, because disabling may have stopped the last one partway.
 */
#include "shell/effects/breath_scale.h"

#include "platform/tweens/tween.h"

namespace bauble {

void BreathScale::OnEnable() {
    node->SetLocalScale(ONE);
    Tween::Scale(node, ONE * scale, 1 / speed).PingPong();
}

void BreathScale::OnDisable() { Tween::CancelAll(node); }

}  // namespace bauble
