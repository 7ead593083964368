// The engine's side of PhysicsWorld, shared by the files that make it and seen by no other: the units, the
// records kept for each collider and body, and the two collision worlds. One holds every collider, in which
// touches are found and whose shapes queries test one by one; the other holds the bodies and solid colliders,
// for motion.
#pragma once

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/backend/physics_world.h"

namespace bauble::PhysicsWorld {

// Engine units to a world unit. Bullet's tolerances (a margin of 0.04, contacts kept up to 0.02 apart, rest
// below 0.8 a second) are made for things the size of a hand; ours are the size of a nut, so the engine sees
// them 200 times larger and its margin is 0.0002 of ours.
inline constexpr float SCALE = 200;
inline constexpr float DEFAULT_MARGIN = 0.04f;
// How close two shapes must come, in engine units, to touch.
inline constexpr float TOUCH_DISTANCE = 0.01f;

enum ObjectKind { PROXY = 1, BODY = 2 };

inline btVector3 ToEngine(Vec3 v) { return btVector3(v.x, v.y, v.z) * SCALE; }
inline btVector3 ToBullet(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 ToWorld(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()) / SCALE; }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToEngine(Vec3 position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToEngine(position));
}

struct BodyImpl;

// The triangles of a mesh collider, as Bullet reads them in place, and the tree that it finds them by.
struct TriangleMesh {
    // What they were made from, which a collider that only changes its scale keeps.
    std::shared_ptr<const ColliderShape::Triangles> source;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;

    explicit TriangleMesh(std::shared_ptr<const ColliderShape::Triangles> triangles);
};

struct ProxyImpl final : PhysicsProxy {
    Collider* owner;
    const Node* node;
    ColliderShape shape;
    Vec3 scale{NAN};
    // What rays and touches meet; null when the shape has no room.
    std::shared_ptr<btCollisionShape> queryShape;
    // What a moving body is made of: the hull of a mesh.
    std::shared_ptr<btCollisionShape> solidShape;
    std::shared_ptr<TriangleMesh> mesh;
    // The hull of a mesh's corners, which holds every triangle; made when first asked for.
    std::unique_ptr<btConvexHullShape> bound;
    // From the node to the shape, in engine units.
    btVector3 offset{0, 0, 0};
    Vec3 position;
    Quat rotation;
    bool isTrigger = false;
    bool listens = false;
    BodyImpl* body = nullptr;
    // Its pose at the last look for touches, once it has had one.
    btTransform lastLook;
    bool looked = false;

    btCollisionObject queryObject;
    btCollisionObject fixedObject;
    bool inQuery = false;
    bool inDynamics = false;
    // Its body has gone, so it must find its place again.
    bool orphaned = false;

    explicit ProxyImpl(Collider& owner) : owner(&owner), node(owner.node.Get()) {
        for (btCollisionObject* object : {&queryObject, &fixedObject}) {
            object->setUserPointer(this);
            object->setUserIndex(PROXY);
        }
    }
    ~ProxyImpl() override;

    btTransform Transform() const {
        btTransform transform = ToEngine(position, rotation);
        transform.setOrigin(transform * offset);
        return transform;
    }
    btCollisionShape* Solid();
    // Null unless the shape is a mesh that is not convex.
    const btConvexShape* Bound();
};

struct BodyImpl final : PhysicsBody {
    const Node* node;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ProxyImpl*> members;
    std::vector<std::shared_ptr<btCollisionShape>> held;
    btVector3 centerOfMass{0, 0, 0};
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    bool dirty = true;
    bool inWorld = false;
    Vec3 position;
    Quat rotation;
    // Where a kinematic body stood at the last step, so that it moves smoothly through several.
    btTransform lastStep = btTransform::getIdentity();

    explicit BodyImpl(Rigidbody& owner);
    ~BodyImpl() override;

    void Rebuild();
    btTransform NodeTransform() const { return ToEngine(position, rotation); }
};

// Finds the collider or body behind a broadphase entry.
inline ProxyImpl* ProxyOf(const btCollisionObject* object) {
    return object->getUserIndex() == PROXY ? static_cast<ProxyImpl*>(object->getUserPointer()) : nullptr;
}
inline BodyImpl* BodyOf(const btCollisionObject* object) {
    return object->getUserIndex() == BODY ? static_cast<BodyImpl*>(object->getUserPointer()) : nullptr;
}

// Touches are looked for where a trigger or a body takes part, between colliders of different nodes of which
// at least one hears of them.
inline bool MayTouch(const ProxyImpl* first, const ProxyImpl* second) {
    if (!first || !second || first->node == second->node || !(first->listens || second->listens))
        return false;
    return first->isTrigger || second->isTrigger || first->body || second->body;
}

struct TouchFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// A body passes through the colliders that ride on its node's children.
struct MotionFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// The touches' dispatcher. Of a pair that touches once one contact is close enough, a trigger's or one on a
// collider's way, the rest of a mesh's triangles need not be tested: while `settled`, they are passed over.
struct TouchDispatcher : btCollisionDispatcher {
    bool settled = false;

    using btCollisionDispatcher::btCollisionDispatcher;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* first,
                                        const btCollisionObjectWrapper* second,
                                        btPersistentManifold* manifold,
                                        ebtDispatcherQueryType queryType) override;
};

// Has the dispatcher test a convex shape against a mesh's triangles only where it comes near the mesh's hull.
void TestHullFirst(btCollisionDispatcher& dispatcher);

// Tests a pair of the touches' world; of a trigger's, only until it is known to touch.
void TestTouchPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

struct Worlds {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    MotionFilter motionFilter;

    TouchDispatcher touchDispatcher{&configuration};
    btDbvtBroadphase touchBroadphase;
    btCollisionWorld touches{&touchDispatcher, &touchBroadphase, &configuration};
    TouchFilter touchFilter;

    std::vector<BodyImpl*> bodies;

    Worlds() {
        dynamics.getPairCache()->setOverlapFilterCallback(&motionFilter);
        TestHullFirst(dispatcher);
        touches.getPairCache()->setOverlapFilterCallback(&touchFilter);
        touchDispatcher.setNearCallback(&TestTouchPair);
    }
};

// Never freed, so that no collider outlives it at exit. Made when first asked for, by the first body or
// collider, or by a look into the worlds.
Worlds& World();
// False while nothing has asked for the worlds: there is then nothing in them to step or to touch.
bool WorldsAreMade();

// Takes the object out of the world if it is in it.
void Leave(btCollisionWorld& world, btCollisionObject& object, bool& inside);

}  // namespace bauble::PhysicsWorld
