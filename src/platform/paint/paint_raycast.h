// Rays against the triangles of meshes, for brushes that paint where something points.
#pragma once

#include <optional>

#include "platform/base/ref.h"
#include "platform/render/mesh.h"
#include "platform/scene/layer.h"

namespace bauble {

class Paintable;

struct PaintHit {
    Vec3 point;
    // Of the triangle, in the world, turned towards where the ray came from.
    Vec3 normal;
    // Both UV sets at the point; zero for a set that the mesh lacks.
    Vec2 uv;
    Vec2 uv2;
    // Along the ray, in lengths of its direction.
    float distance = 0;
    int triangle = 0;
    // Set by RaycastPaintables.
    Ref<Paintable> paintable;
};

// The nearest triangle of the mesh, from either side, that the ray crosses within `maxDistance`.
std::optional<PaintHit> RaycastMesh(const Mesh& mesh, const Mat4& localToWorld, const Ray& ray,
                                    float maxDistance);
// The nearest hit on the enabled Paintables whose nodes are on one of `layers`. Distances are in the world.
std::optional<PaintHit> RaycastPaintables(Ray ray, float maxDistance, LayerMask layers = LayerMask::All());

}  // namespace bauble
