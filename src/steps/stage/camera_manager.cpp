#include "steps/stage/camera_manager.h"

#include "platform/tweens/tween.h"

namespace bauble {
namespace {

// While switches without their blends overlap, the custom blends that were there before the first come
// back after the last; each later switch puts off their return.
bool setAside = false;
bool customBlendsBefore = true;
int latestSwitch = 0;

void SetAsideCustomBlends(float seconds) {
    if (!setAside) customBlendsBefore = CameraRig::UsesCustomBlends();
    setAside = true;
    CameraRig::UseCustomBlends(false);
    const int thisSwitch = ++latestSwitch;
    Tween::DelayedCall(seconds, [thisSwitch] {
        if (thisSwitch != latestSwitch) return;
        setAside = false;
        CameraRig::UseCustomBlends(customBlendsBefore);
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
