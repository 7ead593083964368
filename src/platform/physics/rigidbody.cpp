/*
 * Motion lives in the engine while it holds the body, and in plain fields otherwise. Both kinds of
 * push first bring colliders and bodies up to date, so that they act on the scene as it is now,
 * and end in one impulse at a world point. Disabling leaves the roster and releases the engine's
 * side.
 */
#include "platform/physics/rigidbody.h"

#include "platform/backend/physics_world.h"
#include "platform/base/time.h"
#include "platform/physics/physics_sync.h"
#include "platform/scene/roster.h"

namespace bauble {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Velocity() const { return body ? PhysicsWorld::GetVelocity(*body) : velocity; }

void Rigidbody::SetVelocity(Vec3 value) {
    velocity = value;
    if (body) PhysicsWorld::SetVelocity(*body, value);
}

Vec3 Rigidbody::AngularVelocity() const {
    return body ? PhysicsWorld::GetAngularVelocity(*body) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    angularVelocity = value;
    if (body) PhysicsWorld::SetAngularVelocity(*body, value);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    PhysicsSync::All();
    if (body) addForceAt(force, PhysicsWorld::CenterOfMass(*body), mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    PhysicsSync::All();
    if (!body) return;
    const Vec3 center = PhysicsWorld::CenterOfMass(*body);
    // The centre of mass stands in until a solid collider offers a strictly nearer point.
    Vec3 nearest = center;
    float distance = glm::distance(center, position);
    node->ForEach<Collider>([&](Collider& collider) {
        if (collider.isTrigger || !PhysicsSync::ProxyOf(collider)) return;
        const Vec3 point = collider.ClosestPoint(position);
        if (glm::distance(point, position) < distance)
            nearest = point, distance = glm::distance(point, position);
    });
    if (radius > 0 && distance >= radius) return;
    // With radius 4, a point 1 away takes 0.75 of the force.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    // Lowering the centre tilts only the direction; the fall-off above used the true position.
    const Vec3 from = position - Vec3(0, upwardsModifier, 0);
    Vec3 direction = Normalized(nearest - from);
    // No direction is left when the nearest point is the lowered centre itself.
    if (direction == Vec3()) direction = Normalized(center - from);
    if (direction == Vec3()) direction = UP;
    addForceAt(direction * force * share, nearest, mode);
}

// Needs a body, which both callers check first.
void Rigidbody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    if (!PhysicsWorld::IsDynamic(*body)) return;
    const bool spread = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool byMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // For force 10, mass 2 and a frame of 0.02 s, the impulse is 0.2 for Force, 0.4 for
    // Acceleration, 10 for Impulse and 20 for VelocityChange.
    PhysicsWorld::ApplyImpulse(*body, force * (spread ? Time::Delta() : 1) * (byMass ? mass : 1), point);
}

void Rigidbody::OnEnable() { Roster<Rigidbody>::Join(this); }

void Rigidbody::OnDisable() {
    Roster<Rigidbody>::Leave(this);
    PhysicsSync::Release(*this);
}

}  // namespace bauble
