#pragma once

#include "platform/scene/node.h"
#include "platform/tweens/tween.h"

namespace bauble::Utils {

// Puts the node at its parent's origin, unturned and unscaled.
inline void ResetTransform(Ref<Node> trans) {
    trans->SetLocalPosition({});
    trans->SetLocalRotation({});
    trans->SetLocalScale(ONE);
}

inline void ResetTransformWithAnimation(Ref<Node> trans, float time) { Tween::ToParentPose(trans, time); }

// Does nothing for an empty handle.
inline void SetLayerRecursively(Ref<Node> obj, Layer newLayer) {
    if (!obj) return;
    for (Ref<Node> node : obj->Subtree()) node->layer = newLayer;
}

}  // namespace bauble::Utils
