// The inside of the physics: how colliders and bodies reach the engine. Only the physics includes this.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bauble {

struct PhysicsBody;

class PhysicsSync {
public:
    // Brings every collider and body to its node as it is now, and takes out those that have left.
    static void All();
    // Whether the collider is in the world after it has been brought up to date.
    static bool Place(Collider& collider);
    // The body's engine side, up to date; null while it is not in the world.
    static PhysicsBody* Place(Rigidbody& rigidbody);
    static PhysicsProxy* ProxyOf(const Collider& collider) { return collider.proxy.get(); }
    static void Release(Rigidbody& rigidbody);
    // Gives the nodes of moving bodies the poses that the engine has found.
    static void WriteBack();
    // What collisions report: the velocities before this frame's motion.
    static void RememberVelocities();
    static Vec3 VelocityBefore(const Rigidbody& rigidbody) { return rigidbody.velocityBefore; }
};

}  // namespace bauble
