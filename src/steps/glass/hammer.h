#pragma once

#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/routines/routine.h"
#include "steps/glass/hammer_sound.h"

namespace bauble {

// A hammer skin. Its node is the pivot at the end of the handle, and it swings about its own x: down while
// the finger is held, back up once it lifts. Its collider, on the same node with a kinematic body, is the
// head; the first shard on the layer Bottle that it meets in a swing is a blow.
class Hammer : public Component, public CollisionListener {
public:
    // The swing's angle in degrees about x, against the swing's time from 0 to 1: down, and back.
    Curve rotationCurve;
    Curve inverseRotationCurve;
    // Swing time a second, down and back.
    float rotationSpeed = 1;
    float inverseRotationSpeed = 1;
    // Copied where the head lands.
    OptionalRef<ParticleSystem> hitParticle;
    // Raised at the blow, and once the hammer is back at rest after it.
    Event<> BreakBottleEvent;
    Event<> BreakCompleteEvent;
    // The visible model, a child of the pivot.
    OptionalRef<Node> model;
    Ref<bauble::Collider> collider;
    OptionalRef<IHammerSound> HammerSound;

    COPIED_FIELDS(Component, rotationCurve, inverseRotationCurve, rotationSpeed, inverseRotationSpeed,
                  hitParticle, model, collider, HammerSound)

    // Destroys the model that there was and seats this one at the pivot.
    void SetModel(Ref<Node> value);
    // Swings down, unless this swing has landed already.
    void TouchBegin();
    void TouchEnd() { direction = -1; }
    // Ready for the next swing.
    void Reset();
    // Whether this swing has landed.
    bool IsTouchBottle() const { return isTouchBottle; }
    // From 0, at rest, to 1, at the end of the way down.
    float SwingTime() const { return swingTime; }

protected:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine swing();

    bool isTouchBottle = false;
    bool isEventFired = false;
    float direction = 0;
    float swingTime = 0;
    Quat startRotation;
};

}  // namespace bauble
