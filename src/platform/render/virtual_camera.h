// The camera rig: steps and shows place virtual cameras, and the main camera goes where the live one is.
#pragma once

#include "platform/scene/component.h"
#include "platform/tweens/ease.h"

namespace bauble {

// How the main camera goes from one pose to the next; 0 seconds is a cut.
struct CameraBlend {
    float seconds = 1;
    Ease ease = Ease::InOutSine;
};

// A pose and a field of view for the main camera to take: its node's, in the world, turned towards its
// look-at target when it has one. Of the enabled ones on active nodes, the one enabled last is live, and
// once the late updates are over the main camera blends from wherever it stands to the live one, then
// follows it. With none live, the main camera is left alone.
class VirtualCamera : public Component {
public:
    // From the bottom edge to the top, in degrees.
    float fieldOfView = 60;
    // This camera's own blend, which a switch to it takes while the rig uses custom blends.
    float blendSeconds = 1;
    Ease blendEase = Ease::InOutSine;
    // When set, the camera's node is turned each frame, after the late updates, to face this node's place,
    // its up kept towards the world's.
    OptionalRef<Node> lookAt;

    // Whether this is the one that the main camera goes to now.
    bool IsLive() const;
    // Turns the node towards the look-at target, when there is one that is not where the camera stands.
    void Aim();

    COPIED_FIELDS(Component, fieldOfView, blendSeconds, blendEase, lookAt)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps its node at an offset from a target, on a circle about the world's up through it. The offset is
// taken in the target's heading (its forward laid flat) turned by `headingBias`: an offset of (0, 1, -3)
// with no bias stands 3 behind the target and 1 above it, and a bias of 90 swings it round to the target's
// left. It moves its node in each late update, so a virtual camera on the same node goes along.
class OrbitalFollow : public Component {
public:
    OptionalRef<Node> follow;
    Vec3 followOffset{0, 0, -10};
    // Degrees about the world's up, clockwise seen from above.
    float headingBias = 0;

    // Moves the node now.
    void Place();

    COPIED_FIELDS(Component, follow, followOffset, headingBias)

private:
    void LateUpdate() override { Place(); }
};

namespace CameraRig {

// Empty when no virtual camera is enabled on an active node.
Ref<VirtualCamera> Live();
// True while the main camera is on its way to the live camera, false once it is there.
bool IsBlending();

// The blend of every switch while the rig uses no custom blends. One second, in and out, until set.
CameraBlend DefaultBlend();
void SetDefaultBlend(CameraBlend blend);
// While on, as it is until turned off, a switch takes the blend of the camera that goes live; while off,
// the default blend. A switch keeps the blend that it began with.
bool UsesCustomBlends();
void UseCustomBlends(bool use);

// For the loop: moves the main camera.
void Advance();
// For the loop, when the game closes. Also puts back the default blend and the custom blends.
void Reset();

}  // namespace CameraRig
}  // namespace bauble
