/*
 * Grows its node once, at start; a `speed` of 4 takes a quarter second.
 */
#include "shell/effects/scale_tween.h"

#include "platform/tweens/tween.h"

namespace bauble {

void ScaleTween::Start() {
    node->SetLocalScale(Vec3(0));
    Tween::Scale(node, ONE, 1 / speed).SetEase(Ease::InElastic);
}

}  // namespace bauble
