// Queries of the colliders in the world, and what colliders tell the components on their nodes. Queries see
// the scene as it is at the call.
//
// Each frame's physics phase moves the bodies in steps short enough for a centimetre-sized piece to rest
// still, then compares the pairs that touch with the last frame's, and only then calls the trigger and
// collision listeners, so that a listener may destroy or hide anything. A convex collider that its node or a
// kinematic body moved since the last look is also tried at poses along the straight way from where it stood:
// a hammer that swings past a thin shard within one frame still touches it for that frame. What it touched
// where it set out from is not counted again, and a collider that has just entered the world is not swept.
// Touches are looked for only where a listener could hear of them: between colliders of which at least one
// has a listener on its node, so that a heap of shards that nothing listens to costs nothing here. A listener
// added during a touch hears it enter.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace bauble {

struct RaycastHit {
    Vec3 point;
    // Facing the ray's side of the surface.
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
    // Mesh colliders that are not convex only: the triangle, counted across all submeshes, and the weights of
    // its three corners at the point. Otherwise -1 and zero.
    int triangleIndex = -1;
    Vec3 barycentricCoordinate;
    // The first UV set at the point, from the triangles as the collider took them; zero without them.
    Vec2 textureCoord;
};

struct ContactPoint {
    Vec3 point;
    // Pointing out of the other collider, towards the one that hears of it.
    Vec3 normal;
    // Negative while they overlap.
    float separation = 0;
};

// What a collider that hears of a collision learns about the other one.
struct Collision {
    Ref<Collider> collider;
    // Empty when the other collider has none.
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    // The other's velocity minus this one's, as they were before this frame's motion.
    Vec3 relativeVelocity;
};

// A component hears of the triggers that its node's colliders touch, or that touch its node's trigger, by
// deriving from this. Any collider and any trigger meet, with or without bodies. Each call comes in the
// frame's physics phase: Enter in the first frame of a touch, Stay in each later one, Exit in the first frame
// after it, also when either collider has left the world. Only enabled components on active nodes that are
// not being destroyed hear of them. `other` is empty only in an Exit, when the other collider has been
// destroyed.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~TriggerListener() = default;
};

// The same for solid colliders, where at least one of the two is on a node with a Rigidbody.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

namespace Physics {

inline const Vec3 GRAVITY{0, -9.81f, 0};
// How far a ray with no limit reaches.
inline constexpr float RAY_REACH = 1000;

// Whether queries see triggers.
enum class Triggers { Hit, Ignore };

// The nearest hit along the ray, whose direction need not be unit length.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = RAY_REACH,
                                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
// One hit for each collider along the ray, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = RAY_REACH,
                                   LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
// The colliders that touch or lie in the box, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, const Quat& orientation = {},
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);

// For the loop: moves the bodies by this frame's time and tells the listeners. While time stands still,
// nothing moves and no one hears.
void Simulate();

}  // namespace Physics
}  // namespace bauble
