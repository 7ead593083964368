// The stage's five cameras, one for each step that has a view of its own.
#pragma once

#include "platform/render/virtual_camera.h"
#include "steps/framework/e_step.h"

namespace bauble {

class CameraManager : public Component {
public:
    // How long a switch without its blend keeps the rig on its default blend.
    static constexpr float DEFAULT_BLEND_SECONDS = 1;

    Ref<VirtualCamera> cutVirtualCamera;
    Ref<VirtualCamera> abraseVirtualCamera;
    Ref<VirtualCamera> sprayVirtualCamera;
    Ref<VirtualCamera> pedestalVirtualCamera;
    Ref<VirtualCamera> jewelVirtaulCamera;

    COPIED_FIELDS(Component, cutVirtualCamera, abraseVirtualCamera, sprayVirtualCamera, pedestalVirtualCamera,
                  jewelVirtaulCamera)

    // The last one woken.
    static Ref<CameraManager> Instance() { return instance; }

    // Turns on the step's camera and the others off; a step without a camera here leaves all five off.
    // Without `isBlend` the switch takes the rig's default blend rather than the camera's own.
    void SwitchCameraByStep(EStep step, bool isBlend);

protected:
    void Awake() override { instance = this; }

private:
    static inline Ref<CameraManager> instance;
};

}  // namespace bauble
