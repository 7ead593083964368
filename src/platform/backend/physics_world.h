// What the physics asks of Bullet. Lengths here are the world's; the engine's own units stay inside.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/physics.h"

namespace bauble {

// What the engine keeps for one collider: its shape, its place among the touches, and for a solid one without
// a body, its place among the moving bodies. Its destructor takes it out of all of them.
struct PhysicsProxy {
    virtual ~PhysicsProxy() = default;
};

// What the engine keeps for one rigid body.
struct PhysicsBody {
    virtual ~PhysicsBody() = default;
};

namespace PhysicsWorld {

std::unique_ptr<PhysicsProxy> CreateProxy(Collider& owner);
// Rebuilds the shape only when it or the scale has changed. `body` is the body whose shape this collider is
// part of, or null. `listens` says whether its node hears of touches: a pair of which neither does is not
// looked for.
void Update(PhysicsProxy& proxy, const ColliderShape& shape, Vec3 scale, Vec3 position, const Quat& rotation,
            bool isTrigger, PhysicsBody* body, bool listens);
// Whether the shape has room in it: a mesh with no triangles has none, and the collider is then nowhere.
bool HasShape(const PhysicsProxy& proxy);

std::unique_ptr<PhysicsBody> CreateBody(Rigidbody& owner);
// `place` puts it at its node's pose, which a kinematic body takes each time.
void Update(PhysicsBody& body, float mass, bool isKinematic, bool useGravity, Vec3 position,
            const Quat& rotation, bool place);
// The pose of the body's node.
void GetPose(const PhysicsBody& body, Vec3& position, Quat& rotation);
Vec3 GetVelocity(const PhysicsBody& body);
void SetVelocity(PhysicsBody& body, Vec3 velocity);
Vec3 GetAngularVelocity(const PhysicsBody& body);
void SetAngularVelocity(PhysicsBody& body, Vec3 velocity);
Vec3 CenterOfMass(const PhysicsBody& body);
// In kilograms times world units a second, at a point in the world. Nothing on a kinematic body.
void ApplyImpulse(PhysicsBody& body, Vec3 impulse, Vec3 point);
bool IsDynamic(const PhysicsBody& body);

// Moves the bodies that are not kinematic in as many equal steps, with gravity in world units a second
// squared. Kinematic bodies go to their nodes' poses bit by bit.
void Step(float seconds, int steps, Vec3 gravity);

// The pairs of colliders that touch, with the contacts as the first hears of them.
struct Touch {
    Collider* first;
    Collider* second;
    std::vector<ContactPoint> contacts;
};
std::vector<Touch> FindTouches();

struct Hit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    // For meshes that are not convex.
    int triangleIndex = -1;
};
// A ray with a unit direction against one collider.
std::optional<Hit> Raycast(const PhysicsProxy& proxy, const Ray& ray, float maxDistance);
bool OverlapsBox(const PhysicsProxy& proxy, Vec3 center, Vec3 halfExtents, const Quat& rotation);
Bounds GetBounds(const PhysicsProxy& proxy);
// For convex shapes.
Vec3 ClosestPoint(const PhysicsProxy& proxy, Vec3 point);

}  // namespace PhysicsWorld
}  // namespace bauble
