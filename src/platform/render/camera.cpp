/*
 * Converts between world, viewport and screen space from the node's pose and the lens settings,
 * and hands drawing to the camera pass. Screen conversions scale the viewport ones by the pixel
 * size, and both directions share one half-size of the view at a given depth, so that they undo
 * each other.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera_pass.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"

namespace bauble {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::Members()) {
        if (camera->node->tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::Render() { DrawCameraPass(*this); }

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::ViewMatrix() const {
    const Quat back = glm::conjugate(node->Rotation());
    // The inverse of the node's pose without its scale: an unturned camera at z -10 sees the
    // world's origin at z 10.
    return Compose(back * -node->Position(), back, ONE);
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
    // An orthographic view is equally large at every distance, so 0 will do.
    const Vec2 half = halfSizeAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = node->InverseTransformDirection(world - node->Position());
    const Vec2 half = halfSizeAt(local.z);
    // In the plane of a perspective camera the view shrinks to a point, and the division below
    // would fail.
    if (half.y == 0) return {};
    // With a 90 degree view, a point 10 ahead and 5 up has half.y 10 and lands at y 0.75.
    return Vec3(Vec2(local) / half * 0.5f + 0.5f, local.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * halfSizeAt(viewport.z), viewport.z);
    return node->Position() + node->TransformDirection(local);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClipPlane));
    // A second point one unit deeper gives the direction for both projections: fanning out in
    // perspective, parallel in orthographic.
    return {origin, Normalized(ScreenToWorldPoint(Vec3(screen, nearClipPlane + 1)) - origin)};
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }

void Camera::OnDisable() { Roster<Camera>::Leave(this); }

Vec2 Camera::halfSizeAt(float distance) const {
    const float half = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return {half * Aspect(), half};
}

}  // namespace bauble
