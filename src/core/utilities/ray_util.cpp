/*
 * Builds rays from a camera and either casts them into the physics scene or works out where they
 * cross a plane of one coordinate. Each camera function first turns its point into a ray through
 * one of the GetRayBy functions, then hands it on. Casts that fill a hit record go through
 * RaycastInto, those that return a collider through Raycast, and the plane functions end in
 * AtCoordinate. Nothing is kept between calls.
 */
#include "core/utilities/ray_util.h"

#include "platform/scene/node.h"

namespace bauble::KR::Core::RayUtil {
namespace {

// Solves origin + direction * t for the t at which the chosen axis (0 is x, 1 is y, 2 is z)
// reaches the value. From origin (0, 10, 0) along (0.6, -0.8, 0) to y = 2, t is -8 / -0.8 = 10 and
// the point is (6, 2, 0). The direction's length cancels out, so it need not be a unit vector. A
// negative t is not rejected: the point then lies behind the origin.
Vec3 AtCoordinate(const Ray& ray, int axis, float value) {
    return ray.origin + ray.direction * ((value - ray.origin[axis]) / ray.direction[axis]);
}

// Writes to the caller's record after a hit is certain, so a miss leaves earlier contents intact.
bool RaycastInto(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    std::optional<RaycastHit> found = Physics::Raycast(ray, maxDistance, layerMask);
    if (!found) return false;
    hit = std::move(*found);
    return true;
}

}  // namespace

Ray GetRayByScreenPos(const Camera& camera, Vec2 screenPos) { return camera.ScreenPointToRay(screenPos); }

Ray GetRayByViewPort(const Camera& camera, Vec2 viewPort) {
    // Scales the fraction to pixels: (0.5, 0.5) on a view of 1920 by 1080 becomes (960, 540).
    return camera.ScreenPointToRay(viewPort * camera.PixelSize());
}

Ray GetRayByWorldPos(const Camera& camera, Vec3 worldPos) {
    const Vec3 origin = camera.node->Position();
    // The point must differ from the camera's position, since a zero offset has no direction to
    // normalise.
    return {origin, glm::normalize(worldPos - origin)};
}

bool RaycastByScreenPos(const Camera& camera, Vec2 screenPos, RaycastHit& hit, float maxDistance,
                        LayerMask layerMask) {
    return RaycastInto(GetRayByScreenPos(camera, screenPos), hit, maxDistance, layerMask);
}
bool RaycastByViewPort(const Camera& camera, Vec2 viewPort, RaycastHit& hit, float maxDistance,
                       LayerMask layerMask) {
    return RaycastInto(GetRayByViewPort(camera, viewPort), hit, maxDistance, layerMask);
}
// The point gives a direction and not an end: the ray runs on past it up to maxDistance, so the
// hit may lie behind the point.
bool RaycastByWorldPos(const Camera& camera, Vec3 worldPos, RaycastHit& hit, float maxDistance,
                       LayerMask layerMask) {
    return RaycastInto(GetRayByWorldPos(camera, worldPos), hit, maxDistance, layerMask);
}

Ref<Collider> RaycastByScreenPos(const Camera& camera, Vec2 screenPos, float maxDistance,
                                 LayerMask layerMask) {
    return Raycast(GetRayByScreenPos(camera, screenPos), maxDistance, layerMask);
}
Ref<Collider> RaycastByViewPort(const Camera& camera, Vec2 viewPort, float maxDistance, LayerMask layerMask) {
    return Raycast(GetRayByViewPort(camera, viewPort), maxDistance, layerMask);
}
Ref<Collider> RaycastByWorldPos(const Camera& camera, Vec3 worldPos, float maxDistance, LayerMask layerMask) {
    return Raycast(GetRayByWorldPos(camera, worldPos), maxDistance, layerMask);
}

Ref<Collider> Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, layerMask);
    return hit ? hit->collider : Ref<Collider>();
}

Vec3 GetWorldPosByX(const Ray& ray, float worldPosX) { return AtCoordinate(ray, 0, worldPosX); }
Vec3 GetWorldPosByY(const Ray& ray, float worldPosY) { return AtCoordinate(ray, 1, worldPosY); }
Vec3 GetWorldPosByZ(const Ray& ray, float worldPosZ) { return AtCoordinate(ray, 2, worldPosZ); }

Vec3 GetWorldPosByX(const Camera& camera, Vec2 screenPos, float worldPosX) {
    return GetWorldPosByX(GetRayByScreenPos(camera, screenPos), worldPosX);
}
Vec3 GetWorldPosByY(const Camera& camera, Vec2 screenPos, float worldPosY) {
    return GetWorldPosByY(GetRayByScreenPos(camera, screenPos), worldPosY);
}
Vec3 GetWorldPosByZ(const Camera& camera, Vec2 screenPos, float worldPosZ) {
    return GetWorldPosByZ(GetRayByScreenPos(camera, screenPos), worldPosZ);
}

}  // namespace bauble::KR::Core::RayUtil
