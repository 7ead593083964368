#include "platform/render/virtual_camera.h"

#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// A blend of exactly so many frames must not take one more through rounding.
constexpr double TIME_TOLERANCE = 1e-6;

// The way from where the main camera stood when a virtual camera went live, to that camera.
struct Blend {
    Ref<VirtualCamera> target;
    Ref<Camera> camera;
    Vec3 fromPosition;
    Quat fromRotation;
    float fromFieldOfView = 0;
    double elapsed = 0;
    bool done = false;
};

Blend blend;

void BeginBlend(Ref<VirtualCamera> target, Ref<Camera> camera) {
    blend = {.target = target,
             .camera = camera,
             .fromPosition = camera->node->Position(),
             .fromRotation = camera->node->Rotation(),
             .fromFieldOfView = camera->fieldOfView};
}

}  // namespace

bool VirtualCamera::IsLive() const { return CameraRig::Live() == this; }

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Join(this); }

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(this); }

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

void Advance() {
    const Ref<VirtualCamera> live = Live();
    const Ref<Camera> camera = Camera::Main();
    if (!live || !camera) {
        blend = {};
        return;
    }
    if (live != blend.target || camera != blend.camera) {
        BeginBlend(live, camera);
    } else {
        blend.elapsed += Time::Delta();
    }

    const float seconds = live->blendSeconds;
    blend.done = blend.elapsed >= seconds - TIME_TOLERANCE;
    const float weight = blend.done ? 1 : Eased(live->blendEase, static_cast<float>(blend.elapsed / seconds));
    Node& to = *live->node;
    camera->node->SetPosition(Lerp(blend.fromPosition, to.Position(), weight));
    camera->node->SetRotation(Slerp(blend.fromRotation, to.Rotation(), weight));
    camera->fieldOfView = Lerp(blend.fromFieldOfView, live->fieldOfView, weight);
}

void Reset() { blend = {}; }

}  // namespace CameraRig
}  // namespace bauble
