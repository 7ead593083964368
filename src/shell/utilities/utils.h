#pragma once

#include <optional>

#include "platform/render/mesh_renderer.h"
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

// The box round the world bounds of every mesh renderer on the node's active part; none when it has none.
inline std::optional<Bounds> RenderedBounds(Ref<Node> root) {
    std::optional<Bounds> bounds;
    for (Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>()) {
        const Bounds each = renderer->WorldBounds();
        if (!bounds) bounds = each;
        bounds->Encapsulate(each.min);
        bounds->Encapsulate(each.max);
    }
    return bounds;
}

}  // namespace bauble::Utils
