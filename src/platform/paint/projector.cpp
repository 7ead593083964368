/*
 * Submits the meshes in the projector's view once more, drawn with its own material. MayReach
 * reads the planes of the view from the WorldToProjector matrix to drop meshes, and ScreenBox
 * inverts that matrix to bound the pixels that can change. Submit works both out anew on each
 * call, so a moved node or changed lens needs no notice.
 */
#include "platform/paint/projector.h"

#include <cmath>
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
    // The inverse of the node's place, without its scale. With the node unrotated at z 5, a point
    // at z 6 comes to z 1, the default far plane.
    const Quat back = glm::conjugate(node->Rotation());
    return projection * Compose(back * -node->Position(), back, ONE);
}

bool Projector::MayReach(const Bounds& box) const {
    const Mat4 rows = glm::transpose(WorldToProjector());
    for (int axis = 0; axis < 3; ++axis) {
        for (Vec4 side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Inside the view, -w <= x <= w, and likewise y and z. The box is dropped when even
            // its corner furthest towards the inside of a plane is outside. For an orthographic
            // view of size 0.5 at the origin, a box from x -1 to -0.6 gives 1 - 1.6 + 0.4 = -0.2
            // and is out.
            const float reach = glm::dot(glm::abs(Vec3(side)), box.Size()) / 2;
            if (glm::dot(side, Vec4(box.Center(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

std::optional<Rect> Projector::ScreenBox(const Camera& camera) const {
    const Mat4 toClip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::inverse(WorldToProjector());
    Vec2 low(INFINITY), high(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the sides: corner 5 is x 1, y -1, z 1.
        const Vec4 clip = toClip * Vec4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
        // A view that reaches behind the camera may cover any part of the screen.
        if (!(clip.w > 0)) return std::nullopt;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    const Vec2 size = camera.PixelSize();
    // A pixel more on each side, for the smoothed edges.
    return Rect{glm::floor((low * 0.5f + 0.5f) * size) - 1.f, glm::ceil((high * 0.5f + 0.5f) * size) + 1.f};
}

void Projector::Submit(const Camera& camera, DrawList& list) {
    if (!material) return;
    // The items point at this copy, so it has to outlive the call; the shared material keeps its
    // own values.
    drawn = *material;
    drawn.SetMatrix("_ProjectorMatrix", WorldToProjector());
    // What lies outside the view is discarded anyway: its box on the screen spares the pixels around it.
    const std::optional<Rect> box = ScreenBox(camera);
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
        if (box) {
            Rect clipped = *box;
            if (receiver->scissor) {
                clipped.min = glm::max(clipped.min, receiver->scissor->min);
                clipped.max = glm::min(clipped.max, receiver->scissor->max);
            }
            if (clipped.min.x >= clipped.max.x || clipped.min.y >= clipped.max.y) continue;
            item.scissor = clipped;
        }
        // The projector's one material goes over the whole mesh, whatever the receiver's slots
        // hold.
        for (item.submesh = 0; item.submesh < receiver->mesh->SubmeshCount(); ++item.submesh)
            list.push_back(item);
    }
}

}  // namespace bauble
