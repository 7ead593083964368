// The only file that sees Bullet. It keeps two collision worlds: one of every collider, in which touches are
// found and whose shapes queries test one by one, and one of the bodies and solid colliders, for motion. Each
// ray is cut to a shape's bounding box before it is cast, so that a far ray still lands on a small face.
#include "platform/backend/physics_world.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/rigidbody.h"

namespace bauble {
namespace {

// Engine units to a world unit. Bullet's tolerances (a margin of 0.04, contacts kept up to 0.02 apart, rest
// below 0.8 a second) are made for things the size of a hand; ours are the size of a nut, so the engine sees
// them 200 times larger and its margin is 0.0002 of ours.
constexpr float SCALE = 200;
constexpr float DEFAULT_MARGIN = 0.04f;
// The part of a box's smallest half extent that its margin may take.
constexpr float MARGIN_SHARE = 0.2f;
// How close two shapes must come, in engine units, to touch.
constexpr float TOUCH_DISTANCE = 0.01f;
// A hull of more corners than this is simplified for the bodies that move.
constexpr int MAX_HULL_POINTS = 64;
// A collider that moved between two looks for touches is tested at poses on its way this far apart, as a
// share of its smallest extent, and at no more than that many.
constexpr float SWEEP_SPACING = 0.5f;
constexpr int MAX_SWEEP_POSES = 64;
// The change of scale, as a share, that is too small to rebuild a shape for.
constexpr float SCALE_TOLERANCE = 1e-5f;
// A body with no shape turns as a ball this large, in engine units.
constexpr float NO_SHAPE_RADIUS = 1;

enum ObjectKind { PROXY = 1, BODY = 2 };

btVector3 ToEngine(Vec3 v) { return btVector3(v.x, v.y, v.z) * SCALE; }
btVector3 ToBullet(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 ToWorld(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()) / SCALE; }
Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBullet(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToEngine(Vec3 position, const Quat& rotation) {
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

    explicit TriangleMesh(std::shared_ptr<const ColliderShape::Triangles> triangles)
        : source(std::move(triangles)) {
        for (Vec3 vertex : source->vertices) {
            for (int i = 0; i < 3; ++i) vertices.push_back(vertex[i] * SCALE);
        }
        indices.assign(source->indices.begin(), source->indices.end());
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(source->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(part, PHY_INTEGER);
        tree = std::make_unique<btBvhTriangleMeshShape>(&array, true);
    }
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
    // From the node to the shape, in engine units.
    btVector3 offset{0, 0, 0};
    Vec3 position;
    Quat rotation;
    bool isTrigger = false;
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
ProxyImpl* ProxyOf(const btCollisionObject* object) {
    return object->getUserIndex() == PROXY ? static_cast<ProxyImpl*>(object->getUserPointer()) : nullptr;
}
BodyImpl* BodyOf(const btCollisionObject* object) {
    return object->getUserIndex() == BODY ? static_cast<BodyImpl*>(object->getUserPointer()) : nullptr;
}
const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Touches are looked for where a trigger or a body takes part, between colliders of different nodes.
bool MayTouch(const ProxyImpl* first, const ProxyImpl* second) {
    if (!first || !second || first->node == second->node) return false;
    return first->isTrigger || second->isTrigger || first->body || second->body;
}

struct TouchFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MayTouch(ProxyOf(ObjectOf(a)), ProxyOf(ObjectOf(b)));
    }
};

// A body passes through the colliders that ride on its node's children.
struct MotionFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        const btCollisionObject* first = ObjectOf(a);
        const btCollisionObject* second = ObjectOf(b);
        const BodyImpl* body = BodyOf(first) ? BodyOf(first) : BodyOf(second);
        const ProxyImpl* fixed = ProxyOf(first) ? ProxyOf(first) : ProxyOf(second);
        return !body || !fixed || !fixed->node->IsChildOf(const_cast<Node*>(body->node));
    }
};

struct Worlds {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    MotionFilter motionFilter;

    btCollisionDispatcher touchDispatcher{&configuration};
    btDbvtBroadphase touchBroadphase;
    btCollisionWorld touches{&touchDispatcher, &touchBroadphase, &configuration};
    TouchFilter touchFilter;

    std::vector<BodyImpl*> bodies;

    Worlds() {
        dynamics.getPairCache()->setOverlapFilterCallback(&motionFilter);
        touches.getPairCache()->setOverlapFilterCallback(&touchFilter);
    }
};

// Never freed, so that no collider outlives it at exit.
Worlds& World() {
    static Worlds* worlds = new Worlds;
    return *worlds;
}

void Leave(btCollisionWorld& world, btCollisionObject& object, bool& inside) {
    if (std::exchange(inside, false)) world.removeCollisionObject(&object);
}

ProxyImpl::~ProxyImpl() {
    Leave(World().touches, queryObject, inQuery);
    Leave(World().dynamics, fixedObject, inDynamics);
    if (body) {
        std::erase(body->members, this);
        body->dirty = true;
    }
}

std::shared_ptr<btConvexHullShape> MakeHull(const TriangleMesh& mesh, Vec3 scale) {
    btConvexHullShape points(mesh.vertices.data(), static_cast<int>(mesh.vertices.size() / 3),
                             3 * sizeof(btScalar));
    btShapeHull simpler(&points);
    auto hull = points.getNumPoints() > MAX_HULL_POINTS && simpler.buildHull(points.getMargin())
                    ? std::make_shared<btConvexHullShape>(&simpler.getVertexPointer()->x(),
                                                          simpler.numVertices(), sizeof(btVector3))
                    : std::make_shared<btConvexHullShape>(points);
    hull->setLocalScaling(ToBullet(scale));
    return hull;
}

btCollisionShape* ProxyImpl::Solid() {
    if (shape.kind != ColliderShape::Kind::Mesh) return queryShape.get();
    if (!solidShape) solidShape = MakeHull(*mesh, scale);
    return solidShape.get();
}

BodyImpl::BodyImpl(Rigidbody& owner) : node(owner.node.Get()) {
    rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound));
    rigid->setUserPointer(this);
    rigid->setUserIndex(BODY);
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    World().bodies.push_back(this);
}

BodyImpl::~BodyImpl() {
    if (inWorld) World().dynamics.removeRigidBody(rigid.get());
    for (ProxyImpl* member : members) {
        member->body = nullptr;
        member->orphaned = true;
    }
    std::erase(World().bodies, this);
}

void BodyImpl::Rebuild() {
    dirty = false;
    if (std::exchange(inWorld, false)) World().dynamics.removeRigidBody(rigid.get());
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    held.clear();

    // The centre of mass is in the middle of the shapes' boxes, each weighed by its volume.
    std::vector<std::pair<btCollisionShape*, btVector3>> parts;
    btVector3 weighted(0, 0, 0);
    btScalar volume = 0;
    for (ProxyImpl* member : members) {
        if (member->isTrigger || !member->queryShape) continue;
        btCollisionShape* shape = isKinematic ? member->queryShape.get() : member->Solid();
        held.push_back(shape == member->queryShape.get() ? member->queryShape : member->solidShape);
        btVector3 min, max;
        shape->getAabb(btTransform(btQuaternion::getIdentity(), member->offset), min, max);
        const btVector3 size = max - min;
        const btScalar weight = std::max(size.x() * size.y() * size.z(), SIMD_EPSILON);
        weighted += (min + max) * 0.5f * weight;
        volume += weight;
        parts.emplace_back(shape, member->offset);
    }
    centerOfMass = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
    for (auto [shape, offset] : parts) {
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), offset - centerOfMass), shape);
    }
    // The engine keeps only a single convex shape from passing through things between steps.
    const bool single =
        parts.size() == 1 && parts[0].first->isConvex() && (parts[0].second - centerOfMass).fuzzyZero();
    rigid->setCollisionShape(single ? parts[0].first : &compound);

    if (isKinematic) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setMassProps(0, btVector3(0, 0, 0));
        rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia;
        if (parts.empty()) {
            btSphereShape(NO_SHAPE_RADIUS).calculateLocalInertia(mass, inertia);
        } else {
            rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        rigid->setMassProps(mass, inertia);
        rigid->forceActivationState(ACTIVE_TAG);
        rigid->setDeactivationTime(0);
        // Small fast things would pass through thin ones between steps.
        btVector3 min, max;
        rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        const btScalar smallest = parts.empty() ? 0 : size[size.minAxis()];
        rigid->setCcdMotionThreshold(smallest * 0.5f);
        rigid->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    rigid->updateInertiaTensor();
    const btTransform placed = NodeTransform() * btTransform(btQuaternion::getIdentity(), centerOfMass);
    rigid->setWorldTransform(placed);
    rigid->setInterpolationWorldTransform(placed);
    lastStep = placed;
    World().dynamics.addRigidBody(rigid.get());
    inWorld = true;
}

std::shared_ptr<btCollisionShape> MakeShape(ProxyImpl& proxy) {
    const ColliderShape& shape = proxy.shape;
    const Vec3 size = glm::abs(proxy.scale);
    proxy.offset = ToEngine(shape.center * proxy.scale);
    const std::shared_ptr<TriangleMesh> previous = std::move(proxy.mesh);
    proxy.mesh.reset();
    proxy.solidShape.reset();
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 half = ToEngine(glm::abs(shape.size) * size * 0.5f);
            auto box = std::make_shared<btBoxShape>(half);
            box->setMargin(std::min(DEFAULT_MARGIN, half[half.minAxis()] * MARGIN_SHARE));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_shared<btSphereShape>(std::abs(shape.radius) *
                                                   std::max({size.x, size.y, size.z}) * SCALE);
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(shape.axis, 0, 2);
            const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
            const float radius = std::abs(shape.radius) * across * SCALE;
            const float length = std::max(0.f, std::abs(shape.height) * size[axis] * SCALE - 2 * radius);
            if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, length);
            if (axis == 2) return std::make_shared<btCapsuleShapeZ>(radius, length);
            return std::make_shared<btCapsuleShape>(radius, length);
        }
        case ColliderShape::Kind::Mesh:
        case ColliderShape::Kind::ConvexMesh: break;
    }
    if (!shape.mesh || shape.mesh->indices.size() < 3 || shape.mesh->vertices.empty()) return nullptr;
    // Building the tree takes long, and a new scale alone needs no new tree: a node that grows into view
    // rescales every frame.
    proxy.mesh =
        previous && previous->source == shape.mesh ? previous : std::make_shared<TriangleMesh>(shape.mesh);
    if (shape.kind == ColliderShape::Kind::ConvexMesh) return MakeHull(*proxy.mesh, proxy.scale);
    // The scaled shape reads the tree in place, so it keeps the triangles alive.
    return std::shared_ptr<btCollisionShape>(
        new btScaledBvhTriangleMeshShape(proxy.mesh->tree.get(), ToBullet(proxy.scale)),
        [mesh = proxy.mesh](btCollisionShape* shape) { delete shape; });
}

}  // namespace

namespace PhysicsWorld {

std::unique_ptr<PhysicsProxy> CreateProxy(Collider& owner) { return std::make_unique<ProxyImpl>(owner); }

void Update(PhysicsProxy& base, const ColliderShape& shape, Vec3 scale, Vec3 position, const Quat& rotation,
            bool isTrigger, PhysicsBody* body) {
    auto& proxy = static_cast<ProxyImpl&>(base);
    Worlds& world = World();
    BodyImpl* const newBody = static_cast<BodyImpl*>(body);
    // A turning node's scale wobbles in the last digits, which must not rebuild its shape each frame.
    const bool rescaled =
        !(glm::all(glm::lessThanEqual(glm::abs(scale - proxy.scale), glm::abs(scale) * SCALE_TOLERANCE)));
    const bool reshaped = !(shape == proxy.shape) || rescaled;
    const bool recast = reshaped || isTrigger != proxy.isTrigger || newBody != proxy.body || proxy.orphaned;
    proxy.orphaned = false;

    if (reshaped) proxy.looked = false;
    if (recast) {
        Leave(world.touches, proxy.queryObject, proxy.inQuery);
        Leave(world.dynamics, proxy.fixedObject, proxy.inDynamics);
        if (proxy.body) {
            std::erase(proxy.body->members, &proxy);
            proxy.body->dirty = true;
        }
    }
    if (reshaped) {
        proxy.shape = shape;
        proxy.scale = scale;
        proxy.queryShape = MakeShape(proxy);
        proxy.queryObject.setCollisionShape(proxy.queryShape.get());
        proxy.fixedObject.setCollisionShape(proxy.queryShape.get());
    }
    const bool moved = position != proxy.position || rotation != proxy.rotation;
    proxy.position = position;
    proxy.rotation = rotation;
    if (moved || recast) {
        const btTransform transform = proxy.Transform();
        proxy.queryObject.setWorldTransform(transform);
        proxy.fixedObject.setWorldTransform(transform);
        if (proxy.inDynamics) {
            world.dynamics.updateSingleAabb(&proxy.fixedObject);
        }
    }
    if (!recast) return;

    proxy.isTrigger = isTrigger;
    proxy.body = newBody;
    if (!proxy.queryShape) return;
    world.touches.addCollisionObject(&proxy.queryObject);
    proxy.inQuery = true;
    if (proxy.isTrigger) return;
    if (proxy.body) {
        proxy.body->members.push_back(&proxy);
        proxy.body->dirty = true;
    } else {
        world.dynamics.addCollisionObject(&proxy.fixedObject, btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        proxy.inDynamics = true;
    }
}

bool HasShape(const PhysicsProxy& proxy) {
    return static_cast<const ProxyImpl&>(proxy).queryShape != nullptr;
}

std::unique_ptr<PhysicsBody> CreateBody(Rigidbody& owner) { return std::make_unique<BodyImpl>(owner); }

void Update(PhysicsBody& base, float mass, bool isKinematic, bool useGravity, Vec3 position,
            const Quat& rotation, bool place) {
    auto& body = static_cast<BodyImpl&>(base);
    mass = std::max(mass, SIMD_EPSILON);
    if (mass != body.mass || isKinematic != body.isKinematic) body.dirty = true;
    body.mass = mass;
    body.isKinematic = isKinematic;
    body.useGravity = useGravity;
    body.position = position;
    body.rotation = rotation;
    if (body.dirty) {
        body.Rebuild();
    } else if (place || isKinematic) {
        const btTransform placed =
            body.NodeTransform() * btTransform(btQuaternion::getIdentity(), body.centerOfMass);
        body.rigid->setWorldTransform(placed);
        if (!isKinematic) {
            body.rigid->setInterpolationWorldTransform(placed);
            body.rigid->activate(true);
        }
    }
}

void GetPose(const PhysicsBody& base, Vec3& position, Quat& rotation) {
    const auto& body = static_cast<const BodyImpl&>(base);
    const btTransform transform =
        body.rigid->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -body.centerOfMass);
    position = ToWorld(transform.getOrigin());
    rotation = glm::normalize(FromBullet(transform.getRotation()));
}

Vec3 GetVelocity(const PhysicsBody& body) {
    return ToWorld(static_cast<const BodyImpl&>(body).rigid->getLinearVelocity());
}

void SetVelocity(PhysicsBody& body, Vec3 velocity) {
    btRigidBody& rigid = *static_cast<BodyImpl&>(body).rigid;
    rigid.setLinearVelocity(ToEngine(velocity));
    rigid.activate(true);
}

Vec3 GetAngularVelocity(const PhysicsBody& body) {
    return FromBullet(static_cast<const BodyImpl&>(body).rigid->getAngularVelocity());
}

void SetAngularVelocity(PhysicsBody& body, Vec3 velocity) {
    btRigidBody& rigid = *static_cast<BodyImpl&>(body).rigid;
    rigid.setAngularVelocity(ToBullet(velocity));
    rigid.activate(true);
}

Vec3 CenterOfMass(const PhysicsBody& body) {
    return ToWorld(static_cast<const BodyImpl&>(body).rigid->getCenterOfMassPosition());
}

void ApplyImpulse(PhysicsBody& base, Vec3 impulse, Vec3 point) {
    btRigidBody& rigid = *static_cast<BodyImpl&>(base).rigid;
    if (rigid.isKinematicObject()) return;
    rigid.applyImpulse(ToEngine(impulse), ToEngine(point) - rigid.getCenterOfMassPosition());
    rigid.activate(true);
}

bool IsDynamic(const PhysicsBody& body) { return !static_cast<const BodyImpl&>(body).isKinematic; }

void Step(float seconds, int steps, Vec3 gravity) {
    Worlds& world = World();
    std::vector<std::pair<BodyImpl*, btTransform>> moving;
    for (BodyImpl* body : world.bodies) {
        if (body->dirty) body->Rebuild();
        body->rigid->setGravity(body->useGravity ? ToEngine(gravity) : btVector3(0, 0, 0));
        if (body->isKinematic) moving.emplace_back(body, body->rigid->getWorldTransform());
    }
    for (int step = 1; step <= steps; ++step) {
        const btScalar share = static_cast<btScalar>(step) / static_cast<btScalar>(steps);
        for (auto& [body, goal] : moving) {
            btTransform between;
            between.setOrigin(body->lastStep.getOrigin().lerp(goal.getOrigin(), share));
            between.setRotation(body->lastStep.getRotation().slerp(goal.getRotation(), share));
            body->rigid->setWorldTransform(between);
        }
        world.dynamics.stepSimulation(seconds / static_cast<btScalar>(steps), 0);
    }
    for (auto& [body, goal] : moving) body->lastStep = goal;
}

namespace {

// What a collider meets on its way, the first contact with each.
struct WayContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const ProxyImpl* mover;
    std::vector<std::pair<const ProxyImpl*, ContactPoint>> met;

    WayContacts(const btCollisionObject* probe, const ProxyImpl* mover) : probe(probe), mover(mover) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > TOUCH_DISTANCE) return 0;
        const bool moverFirst = a->getCollisionObject() == probe;
        const ProxyImpl* other = ProxyOf((moverFirst ? b : a)->getCollisionObject());
        if (!MayTouch(mover, other)) return 0;
        if (std::ranges::any_of(met, [&](const auto& seen) { return seen.first == other; })) return 0;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        met.emplace_back(
            other,
            ContactPoint{.point = ToWorld((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                         .normal = moverFirst ? normal : -normal,
                         .separation = point.getDistance() / SCALE});
        return 0;
    }
};

// A collider that its node or a kinematic body moved since the last look is tried at poses along the
// straight way from there, so that a swing longer than the collider in one frame still meets what it passed.
// Bodies that move by themselves have the engine's own care for that.
void Sweep(Worlds& world, ProxyImpl& mover, std::vector<Touch>& touches) {
    if (!mover.looked || !mover.queryShape->isConvex()) return;
    if (mover.body && !mover.body->isKinematic) return;
    const btTransform from = mover.lastLook;
    const btTransform to = mover.queryObject.getWorldTransform();
    btVector3 center;
    btScalar radius;
    mover.queryShape->getBoundingSphere(center, radius);
    btVector3 min, max;
    mover.queryShape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const btScalar spacing = std::max(size[size.minAxis()] * SWEEP_SPACING, SIMD_EPSILON);
    const btScalar travel = (to.getOrigin() - from.getOrigin()).length() +
                            from.getRotation().angleShortestPath(to.getRotation()) * radius;
    const int poses = std::min(static_cast<int>(std::ceil(travel / spacing)), MAX_SWEEP_POSES);
    if (poses <= 1) return;

    btCollisionObject probe;
    probe.setCollisionShape(mover.queryShape.get());
    // What it touched where it set out from ends its touch where it ends up, as without the sweep.
    probe.setWorldTransform(from);
    WayContacts before(&probe, &mover);
    world.touches.contactTest(&probe, before);
    WayContacts contacts(&probe, &mover);
    for (int pose = 1; pose < poses; ++pose) {
        const btScalar share = static_cast<btScalar>(pose) / static_cast<btScalar>(poses);
        btTransform between;
        between.setOrigin(from.getOrigin().lerp(to.getOrigin(), share));
        between.setRotation(from.getRotation().slerp(to.getRotation(), share));
        probe.setWorldTransform(between);
        world.touches.contactTest(&probe, contacts);
    }
    for (const auto& [proxy, contact] : contacts.met) {
        const ProxyImpl* other = proxy;
        const bool touched =
            std::ranges::any_of(before.met, [&](const auto& seen) { return seen.first == other; });
        const bool known = touched || std::ranges::any_of(touches, [&](const Touch& touch) {
                               return (touch.first == mover.owner && touch.second == other->owner) ||
                                      (touch.first == other->owner && touch.second == mover.owner);
                           });
        if (!known) touches.push_back({mover.owner, other->owner, {contact}});
    }
}

}  // namespace

std::vector<Touch> FindTouches() {
    Worlds& world = World();
    // Points that the engine kept from the last look would outlive the touch by a frame.
    btDispatcher& dispatcher = *world.touches.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    world.touches.performDiscreteCollisionDetection();
    std::vector<Touch> touches;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const ProxyImpl* first = ProxyOf(manifold.getBody0());
        const ProxyImpl* second = ProxyOf(manifold.getBody1());
        if (!first || !second) continue;
        Touch touch{first->owner, second->owner, {}};
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > TOUCH_DISTANCE) continue;
            touch.contacts.push_back(
                {.point = ToWorld((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                 .normal = FromBullet(point.m_normalWorldOnB),
                 .separation = point.getDistance() / SCALE});
        }
        if (!touch.contacts.empty()) touches.push_back(std::move(touch));
    }
    const btCollisionObjectArray& objects = world.touches.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (ProxyImpl* proxy = ProxyOf(objects[i])) Sweep(world, *proxy, touches);
    }
    for (int i = 0; i < objects.size(); ++i) {
        if (ProxyImpl* proxy = ProxyOf(objects[i])) {
            proxy->lastLook = proxy->queryObject.getWorldTransform();
            proxy->looked = true;
        }
    }
    return touches;
}

namespace {

// The nearest hit on one object, with the triangle that it is on.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    int triangleIndex = -1;

    NearestHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        triangleIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// Whether anything comes within touching distance.
struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool found = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= TOUCH_DISTANCE) found = true;
        return 0;
    }
};

}  // namespace

std::optional<Hit> Raycast(const PhysicsProxy& base, const Ray& ray, float maxDistance) {
    const auto& proxy = static_cast<const ProxyImpl&>(base);
    if (!proxy.queryShape) return std::nullopt;
    // The engine finds the hit as a share of the ray's length, so the ray is cut to the shape's box first: a
    // long one would land a tiny thing's width off.
    btVector3 min, max;
    proxy.queryShape->getAabb(proxy.queryObject.getWorldTransform(), min, max);
    const btVector3 origin = ToEngine(ray.origin);
    const btVector3 direction = ToBullet(ray.direction);
    btScalar enter = 0, leave = maxDistance * SCALE;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        btScalar near = (min[axis] - origin[axis]) / direction[axis];
        btScalar far = (max[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (enter > leave) return std::nullopt;
    const btScalar slack = (max - min).length() * 0.01f + DEFAULT_MARGIN;
    const btScalar start = std::max<btScalar>(0, enter - slack);
    const btScalar end = std::min<btScalar>(maxDistance * SCALE, leave + slack);
    const btVector3 from = origin + direction * start;
    const btVector3 to = origin + direction * end;

    NearestHit hit(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&proxy.queryObject),
                                    proxy.queryShape.get(), proxy.queryObject.getWorldTransform(), hit);
    if (!hit.hasHit()) return std::nullopt;
    return Hit{.distance = (start + hit.m_closestHitFraction * (end - start)) / SCALE,
               .point = ToWorld(hit.m_hitPointWorld),
               .normal = glm::normalize(FromBullet(hit.m_hitNormalWorld)),
               .triangleIndex = proxy.shape.kind == ColliderShape::Kind::Mesh ? hit.triangleIndex : -1};
}

bool OverlapsBox(const PhysicsProxy& base, Vec3 center, Vec3 halfExtents, const Quat& rotation) {
    const auto& proxy = static_cast<const ProxyImpl&>(base);
    if (!proxy.queryShape) return false;
    btBoxShape box(ToEngine(glm::abs(halfExtents)));
    box.setMargin(0);
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(ToEngine(center, rotation));
    btVector3 boxMin, boxMax, min, max;
    box.getAabb(probe.getWorldTransform(), boxMin, boxMax);
    proxy.queryShape->getAabb(proxy.queryObject.getWorldTransform(), min, max);
    if (!TestAabbAgainstAabb2(boxMin, boxMax, min, max)) return false;
    AnyContact contact;
    World().touches.contactPairTest(&probe, const_cast<btCollisionObject*>(&proxy.queryObject), contact);
    return contact.found;
}

Bounds GetBounds(const PhysicsProxy& base) {
    const auto& proxy = static_cast<const ProxyImpl&>(base);
    if (!proxy.queryShape) return {};
    btVector3 min, max;
    proxy.queryShape->getAabb(proxy.queryObject.getWorldTransform(), min, max);
    return {ToWorld(min), ToWorld(max)};
}

Vec3 ClosestPoint(const PhysicsProxy& base, Vec3 point) {
    const auto& proxy = static_cast<const ProxyImpl&>(base);
    if (!proxy.queryShape || !proxy.queryShape->isConvex()) return point;
    btGjkEpaSolver2::sResults results;
    const btScalar distance = btGjkEpaSolver2::SignedDistance(
        ToEngine(point), 0, static_cast<const btConvexShape*>(proxy.queryShape.get()),
        proxy.queryObject.getWorldTransform(), results);
    return distance <= 0 || distance == SIMD_INFINITY ? point : ToWorld(results.witnesses[0]);
}

}  // namespace PhysicsWorld
}  // namespace bauble
