#include "platform/paint/projector.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/roster.h"

namespace bauble {

Mat4 Projector::WorldToProjector() const {
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-orthographicSize * aspectRatio, orthographicSize * aspectRatio,
                                       -orthographicSize, orthographicSize, nearClipPlane, farClipPlane)
                     : glm::perspectiveLH_NO(Radians(fieldOfView), aspectRatio, nearClipPlane, farClipPlane);
    const Quat back = glm::conjugate(node->Rotation());
    return projection * Compose(back * -node->Position(), back, ONE);
}

bool Projector::MayReach(const Bounds& box) const {
    const Mat4 rows = glm::transpose(WorldToProjector());
    for (int axis = 0; axis < 3; ++axis) {
        for (Vec4 side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(side)), box.Size()) / 2;
            if (glm::dot(side, Vec4(box.Center(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

void Projector::Submit(const Camera& camera, DrawList& list) {
    if (!material) return;
    drawn = *material;
    drawn.SetMatrix("_ProjectorMatrix", WorldToProjector());
    for (Drawable* drawable : Roster<Drawable>::Members()) {
        const auto* receiver = dynamic_cast<const MeshRenderer*>(drawable);
        if (!receiver || !receiver->mesh || ignoreLayers.Has(receiver->node->layer)) continue;
        if (!receiver->IsActiveAndEnabled() || !receiver->node->IsShown() || !receiver->IsSeenBy(camera))
            continue;
        if (!MayReach(receiver->WorldBounds())) continue;
        DrawItem item{.mesh = receiver->mesh.Get(),
                      .material = &drawn,
                      .matrix = receiver->node->LocalToWorld(),
                      .sortOrder = receiver->sortOrder,
                      .scissor = receiver->scissor};
        for (item.submesh = 0; item.submesh < receiver->mesh->SubmeshCount(); ++item.submesh)
            list.push_back(item);
    }
}

}  // namespace bauble
