// Rays of a camera, the colliders they hit, and the points where a ray crosses a plane of one coordinate.
#pragma once

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace bauble::KR::Core::RayUtil {

Ray GetRayByScreenPos(const Camera& camera, Vec2 screenPos);
// A viewport point runs from 0 to 1 across the view.
Ray GetRayByViewPort(const Camera& camera, Vec2 viewPort);
// From the camera's position towards the point, of unit length.
Ray GetRayByWorldPos(const Camera& camera, Vec3 worldPos);

// The nearest collider on the mask along the camera's ray through the point. With a hit record: true on a
// hit, the record filled, and left as it was on a miss.
bool RaycastByScreenPos(const Camera& camera, Vec2 screenPos, RaycastHit& hit,
                        float maxDistance = Physics::RAY_REACH, LayerMask layerMask = LayerMask::All());
bool RaycastByViewPort(const Camera& camera, Vec2 viewPort, RaycastHit& hit,
                       float maxDistance = Physics::RAY_REACH, LayerMask layerMask = LayerMask::All());
bool RaycastByWorldPos(const Camera& camera, Vec3 worldPos, RaycastHit& hit,
                       float maxDistance = Physics::RAY_REACH, LayerMask layerMask = LayerMask::All());
// Without one: the collider hit, or none.
Ref<Collider> RaycastByScreenPos(const Camera& camera, Vec2 screenPos, float maxDistance = Physics::RAY_REACH,
                                 LayerMask layerMask = LayerMask::All());
Ref<Collider> RaycastByViewPort(const Camera& camera, Vec2 viewPort, float maxDistance = Physics::RAY_REACH,
                                LayerMask layerMask = LayerMask::All());
Ref<Collider> RaycastByWorldPos(const Camera& camera, Vec3 worldPos, float maxDistance = Physics::RAY_REACH,
                                LayerMask layerMask = LayerMask::All());
Ref<Collider> Raycast(const Ray& ray, float maxDistance = Physics::RAY_REACH,
                      LayerMask layerMask = LayerMask::All());

// Where the ray's x, y or z is the given value: at infinity, or not a number, when the ray runs along that
// plane.
Vec3 GetWorldPosByX(const Ray& ray, float worldPosX);
Vec3 GetWorldPosByY(const Ray& ray, float worldPosY);
Vec3 GetWorldPosByZ(const Ray& ray, float worldPosZ);
Vec3 GetWorldPosByX(const Camera& camera, Vec2 screenPos, float worldPosX);
Vec3 GetWorldPosByY(const Camera& camera, Vec2 screenPos, float worldPosY);
Vec3 GetWorldPosByZ(const Camera& camera, Vec2 screenPos, float worldPosZ);

}  // namespace bauble::KR::Core::RayUtil
