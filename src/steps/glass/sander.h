#pragma once

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace bauble {

// The polish's tool. While the finger is held it heads for the point of the jewel a little above and left of
// the finger, turning to face along the surface there, and sparks and hums while it is over the jewel.
class Sander : public Component {
public:
    // The screen offset from the finger, in pixels, so that the finger does not hide the work.
    static inline const Vec3 SANDER_FINGER_OFFSET{-50, 100, 0};
    // Units a second, and how quickly it turns.
    static constexpr float MOVE_SPEED = 2;
    static constexpr float TURN_RATE = 8;

    // What counts as the jewel.
    LayerMask raycastLayerMask;
    OptionalRef<ParticleSystem> polishPartcile;
    // What polishes: every vertex inside it.
    Ref<Collider> DetectCollider;

    COPIED_FIELDS(Component, raycastLayerMask, polishPartcile, DetectCollider)

    // Puts the particles under the sander, at its origin.
    void SetPolishParticle(Ref<ParticleSystem> value);
    bool IsOverJewel() const { return isOverJewel; }

protected:
    void Start() override;
    // Switched off, with its step or at its end, it falls silent.
    void OnDisable() override;

private:
    void Update() override;
    void stopPolishing();

    Ref<Camera> mainCamera;
    Vec3 dstPosition;
    Vec3 dstNormal;
    Quat currentLookRotation;
    bool isTouchDown = false;
    bool isOverJewel = false;
};

// A slight wander of the sander's model about where it started, so that it reads as busy.
class SanderSwingEffect : public Component {
public:
    float turnTime = 0.08f;
    float moveRange = 0.001f;

    COPIED_FIELDS(Component, turnTime, moveRange)

protected:
    void Start() override;

private:
    void Update() override;

    bool stateLock = false;
    float timer = 0;
    Vec3 currentPos;
};

}  // namespace bauble
