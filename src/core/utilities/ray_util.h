// Rays of a camera, and the points where a ray crosses a plane of one coordinate.
//
// Raycasts against colliders join these when the platform has physics.
#pragma once

#include "platform/render/camera.h"

namespace bauble::KR::Core::RayUtil {

Ray GetRayByScreenPos(const Camera& camera, Vec2 screenPos);
// A viewport point runs from 0 to 1 across the view.
Ray GetRayByViewPort(const Camera& camera, Vec2 viewPort);
// From the camera's position towards the point, of unit length.
Ray GetRayByWorldPos(const Camera& camera, Vec3 worldPos);

// Where the ray's x, y or z is the given value: at infinity, or not a number, when the ray runs along that
// plane.
Vec3 GetWorldPosByX(const Ray& ray, float worldPosX);
Vec3 GetWorldPosByY(const Ray& ray, float worldPosY);
Vec3 GetWorldPosByZ(const Ray& ray, float worldPosZ);
Vec3 GetWorldPosByX(const Camera& camera, Vec2 screenPos, float worldPosX);
Vec3 GetWorldPosByY(const Camera& camera, Vec2 screenPos, float worldPosY);
Vec3 GetWorldPosByZ(const Camera& camera, Vec2 screenPos, float worldPosZ);

}  // namespace bauble::KR::Core::RayUtil
