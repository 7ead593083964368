#include "platform/render/virtual_camera.h"

#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// A blend of exactly so many frames must not take one more through rounding.
constexpr double TIME_TOLERANCE = 1e-6;
// Nearer than this, a camera has no direction to its target.
constexpr float LEAST_AIM_DISTANCE = 1e-6f;

// The way from where the main camera stood when a virtual camera went live, to that camera.
struct Blend {
    Ref<VirtualCamera> target;
    Ref<Camera> camera;
    Vec3 fromPosition;
    Quat fromRotation;
    float fromFieldOfView = 0;
    CameraBlend how;
    double elapsed = 0;
    bool done = false;
};

Blend blend;
CameraBlend defaultBlend;
bool usesCustomBlends = true;

void BeginBlend(Ref<VirtualCamera> target, Ref<Camera> camera) {
    blend = {.target = target,
             .camera = camera,
             .fromPosition = camera->node->Position(),
             .fromRotation = camera->node->Rotation(),
             .fromFieldOfView = camera->fieldOfView,
             .how = usesCustomBlends ? CameraBlend{target->blendSeconds, target->blendEase} : defaultBlend};
}

// Degrees about the world's up from +z to the direction laid flat; 0 for a vertical one.
float Heading(Vec3 direction) {
    if (std::abs(direction.x) < LEAST_AIM_DISTANCE && std::abs(direction.z) < LEAST_AIM_DISTANCE) return 0;
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

bool VirtualCamera::IsLive() const { return CameraRig::Live() == this; }

void VirtualCamera::Aim() {
    if (!lookAt) return;
    const Vec3 towards = lookAt->Position() - node->Position();
    if (glm::length(towards) > LEAST_AIM_DISTANCE) node->SetRotation(LookRotation(towards));
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Join(this); }

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(this); }

void OrbitalFollow::Place() {
    if (!follow) return;
    const Quat heading = AngleAxis(Heading(follow->Forward()) + headingBias, UP);
    node->SetPosition(follow->Position() + heading * followOffset);
}

namespace CameraRig {

// A camera whose node is about to be destroyed is no longer seen, so it takes no part.
Ref<VirtualCamera> Live() {
    const auto& cameras = Roster<VirtualCamera>::Members();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->node->IsShown()) return *camera;
    }
    return nullptr;
}

bool IsBlending() { return blend.target && blend.target == Live() && !blend.done; }

CameraBlend DefaultBlend() { return defaultBlend; }

void SetDefaultBlend(CameraBlend given) { defaultBlend = given; }

bool UsesCustomBlends() { return usesCustomBlends; }

void UseCustomBlends(bool use) { usesCustomBlends = use; }

void Advance() {
    const Ref<VirtualCamera> live = Live();
    const Ref<Camera> camera = Camera::Main();
    if (!live || !camera) {
        blend = {};
        return;
    }
    live->Aim();
    if (live != blend.target || camera != blend.camera) {
        BeginBlend(live, camera);
    } else {
        blend.elapsed += Time::Delta();
    }

    const float seconds = blend.how.seconds;
    blend.done = blend.elapsed >= seconds - TIME_TOLERANCE;
    const float weight = blend.done ? 1 : Eased(blend.how.ease, static_cast<float>(blend.elapsed / seconds));
    Node& to = *live->node;
    camera->node->SetPosition(Lerp(blend.fromPosition, to.Position(), weight));
    camera->node->SetRotation(Slerp(blend.fromRotation, to.Rotation(), weight));
    camera->fieldOfView = Lerp(blend.fromFieldOfView, live->fieldOfView, weight);
}

void Reset() {
    blend = {};
    defaultBlend = {};
    usesCustomBlends = true;
}

}  // namespace CameraRig
}  // namespace bauble
