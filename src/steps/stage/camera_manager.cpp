#include "steps/stage/camera_manager.h"

#include "platform/tweens/tween.h"

namespace bauble {
namespace {

// While switches without their blends overlap, the custom blends that were there before the first come
// back after the last.
int pendingRestores = 0;
bool customBlendsBefore = true;

void SetAsideCustomBlends(float seconds) {
    if (pendingRestores++ == 0) customBlendsBefore = CameraRig::UsesCustomBlends();
    CameraRig::UseCustomBlends(false);
    Tween::DelayedCall(seconds, [] {
        if (--pendingRestores == 0) CameraRig::UseCustomBlends(customBlendsBefore);
    });
}

}  // namespace

void CameraManager::SwitchCameraByStep(EStep step, bool isBlend) {
    if (!isBlend) SetAsideCustomBlends(DEFAULT_BLEND_SECONDS);
    const std::pair<EStep, Ref<VirtualCamera>> cameras[] = {{EStep::Cut, cutVirtualCamera},
                                                            {EStep::Abrase, abraseVirtualCamera},
                                                            {EStep::Spray, sprayVirtualCamera},
                                                            {EStep::Pedestal, pedestalVirtualCamera},
                                                            {EStep::Jewel, jewelVirtaulCamera}};
    for (const auto& [kind, camera] : cameras) camera->SetEnabled(false);
    for (const auto& [kind, camera] : cameras) {
        if (kind == step) camera->SetEnabled(true);
    }
}

}  // namespace bauble
