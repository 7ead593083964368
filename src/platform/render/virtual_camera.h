// The camera rig: steps and shows place virtual cameras, and the main camera goes where the live one is.
#pragma once

#include "platform/scene/component.h"
#include "platform/tweens/ease.h"

namespace bauble {

// A pose and a field of view for the main camera to take: its node's, in the world. Of the enabled ones on
// active nodes, the one enabled last is live, and once the late updates are over the main camera blends
// from wherever it stands to the live one, then follows it. With none live, the main camera is left alone.
class VirtualCamera : public Component {
public:
    // From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    // How long the main camera takes to arrive when this one goes live; 0 is a cut.
    float blendSeconds = 1;
    Ease blendEase = Ease::InOutSine;

    // Whether this is the one that the main camera goes to now.
    bool IsLive() const;

    COPIED_FIELDS(Component, fieldOfView, blendSeconds, blendEase)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace CameraRig {

// Empty when no virtual camera is enabled on an active node.
Ref<VirtualCamera> Live();
// True while the main camera is on its way to the live camera, false once it is there.
bool IsBlending();

// For the loop: moves the main camera.
void Advance();
// For the loop, when the game closes.
void Reset();

}  // namespace CameraRig
}  // namespace bauble
