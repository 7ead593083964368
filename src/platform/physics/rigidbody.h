#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace bauble {

struct PhysicsBody;

enum class ForceMode {
    // Spread over this frame: call it each frame to push steadily.
    Force,
    // The same, whatever the mass.
    Acceleration,
    Impulse,
    VelocityChange,
};

// Moves its node by the laws of motion in the frame's physics phase, with the colliders on that node as its
// shape and its centre of mass in the middle of their boxes. A kinematic body follows its node and pushes
// others. Moving the node by hand puts the body there. Units are the world's and seconds; angles radians.
class Rigidbody : public Component {
public:
    // In kilograms, more than 0.
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;

    // A kinematic body has the speed at which its node was moved.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // About the world's axes through the centre of mass.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // Through the centre of mass. Does nothing while the body is kinematic or its node inactive.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // A push away from `position`, falling off to nothing at `radius` (no fall-off when it is 0), applied at
    // the point of the body's colliders nearest to it. `upwardsModifier` lowers the centre, which lifts the
    // body.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    COPIED_FIELDS(Component, mass, isKinematic, useGravity)

    // Out of line, where the engine's side is known.
    Rigidbody();
    ~Rigidbody() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSync;
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode);
    std::unique_ptr<PhysicsBody> body;
    // Kept while there is no body.
    Vec3 velocity, angularVelocity;
    // The node's pose as the body last knew it: any other was set by hand.
    Vec3 knownPosition;
    Quat knownRotation;
    Vec3 velocityBefore;
};

}  // namespace bauble
