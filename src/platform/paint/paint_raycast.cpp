/*
 * Finds the nearest point where a ray meets a painted mesh. RaycastPaintables goes through the
 * Paintables and calls RaycastMesh for each, which takes the ray into the mesh's space, tests the
 * bounding box first and then goes through the triangles. Each hit shortens the reach for what
 * follows, so the last hit kept is the nearest.
 */
#include "platform/paint/paint_raycast.h"

#include <limits>

#include "platform/paint/paintable.h"

namespace bauble {
namespace {

// Where a ray enters and leaves the box, as distances along it; nothing when it misses.
std::optional<std::pair<float, float>> CrossBox(const Bounds& box, const Ray& ray) {
    // The span starts endless and each axis narrows it. On an axis where the box runs from 0 to 1,
    // an origin of -2 and a direction of 1 give 2 to 3.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray that runs along this axis's faces never crosses them, so it only has to start
        // between them; dividing by 0 is avoided.
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        float near = (box.min[axis] - origin) / direction;
        float far = (box.max[axis] - origin) / direction;
        // Against the axis, the ray meets the max face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (enter > leave) return std::nullopt;
    return std::pair(enter, leave);
}

// The distance along the ray and the shares of the second and third corner, on either side of the
// triangle.
std::optional<Vec3> CrossTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float PARALLEL = 1e-12f;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, across);
    // The ray runs along the triangle's plane, or the triangle has no area, so there is no single
    // crossing to divide out.
    if (std::abs(determinant) < PARALLEL) return std::nullopt;
    const Vec3 fromA = ray.origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(ray.direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    // The distance may be negative, for a triangle behind the origin; the caller drops those.
    return Vec3(glm::dot(ac, up) / determinant, u, v);
}

// Blends the corners' values by their shares: with `place.y` and `place.z` both 0.25, the first
// corner weighs 0.5. A mesh without this stream, or with too short a one, gives 0.
template <class T>
T AtCorners(const std::vector<T>& values, uint32_t a, uint32_t b, uint32_t c, Vec3 place) {
    if (values.size() <= std::max({a, b, c})) return T(0);
    return values[a] * (1 - place.y - place.z) + values[b] * place.y + values[c] * place.z;
}

}  // namespace

std::optional<PaintHit> RaycastMesh(const Mesh& mesh, const Mat4& localToWorld, const Ray& ray,
                                    float maxDistance) {
    // A node scaled flat has no inverse, so it cannot be hit.
    if (glm::determinant(localToWorld) == 0) return std::nullopt;
    // In the mesh's space the direction keeps its length in world units, so distances stay as they are.
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    const Ray local{worldToLocal * Vec4(ray.origin, 1), worldToLocal * Vec4(ray.direction, 0)};
    const auto span = CrossBox(mesh.GetBounds(), local);
    // A ray that starts inside the box has a negative entry but a positive exit, and goes on to
    // the triangles.
    if (!span || span->second < 0 || span->first > maxDistance) return std::nullopt;

    const MeshData& data = mesh.Data();
    std::optional<PaintHit> nearest;
    float nearestDistance = maxDistance;
    int triangle = 0;
    for (const auto& indices : data.submeshes) {
        // `triangle` counts on across submeshes, skipped triangles included: after a first submesh
        // of 12 indices, the second begins at 4.
        for (size_t i = 0; i + 2 < indices.size(); i += 3, ++triangle) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // These checked reads throw on a bad index, which lets the lines below read the same
            // vertices unchecked.
            const auto place =
                CrossTriangle(local, data.vertices.at(a), data.vertices.at(b), data.vertices.at(c));
            if (!place || place->x < 0 || place->x > nearestDistance) continue;
            nearestDistance = place->x;
            const Vec3 face =
                glm::cross(data.vertices[b] - data.vertices[a], data.vertices[c] - data.vertices[a]);
            // The inverse transpose keeps the normal upright on the surface when the node is
            // scaled unevenly.
            Vec3 normal = Normalized(glm::transpose(glm::inverse(glm::mat3(localToWorld))) * face);
            // Both sides of a triangle can be hit, so the normal is turned to face the ray's
            // origin.
            if (glm::dot(normal, ray.direction) > 0) normal = -normal;
            nearest = PaintHit{.point = ray.At(place->x),
                               .normal = normal,
                               .uv = AtCorners(data.uv, a, b, c, *place),
                               .uv2 = AtCorners(data.uv2, a, b, c, *place),
                               .distance = place->x,
                               .triangle = triangle};
        }
    }
    return nearest;
}

std::optional<PaintHit> RaycastPaintables(Ray ray, float maxDistance, LayerMask layers) {
    // RaycastMesh measures in lengths of the direction, so a unit direction makes its distances
    // world units. Callers may pass one of any length but zero.
    ray.direction = Normalized(ray.direction);
    std::optional<PaintHit> nearest;
    for (Paintable* paintable : Paintable::All()) {
        const Ref<MeshRenderer> renderer = paintable->Renderer();
        if (!layers.Has(paintable->node->layer) || !renderer || !renderer->mesh) continue;
        const float reach = nearest ? nearest->distance : maxDistance;
        if (auto hit = RaycastMesh(*renderer->mesh, paintable->node->LocalToWorld(), ray, reach)) {
            // RaycastMesh knows only the mesh, so the owner is filled in here.
            hit->paintable = paintable;
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace bauble
