#include "core/utilities/ray_util.h"

#include "platform/scene/node.h"

namespace bauble::KR::Core::RayUtil {
namespace {

Vec3 AtCoordinate(const Ray& ray, int axis, float value) {
    return ray.origin + ray.direction * ((value - ray.origin[axis]) / ray.direction[axis]);
}

}  // namespace

Ray GetRayByScreenPos(const Camera& camera, Vec2 screenPos) { return camera.ScreenPointToRay(screenPos); }

Ray GetRayByViewPort(const Camera& camera, Vec2 viewPort) {
    return camera.ScreenPointToRay(viewPort * camera.PixelSize());
}

Ray GetRayByWorldPos(const Camera& camera, Vec3 worldPos) {
    const Vec3 origin = camera.node->Position();
    return {origin, glm::normalize(worldPos - origin)};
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
