// Rigid bodies: each a compound of its colliders' shapes about their centre of mass, and the steps that move
// them. A kinematic body goes to its node's pose bit by bit over the steps of a frame.
#include <algorithm>

#include "platform/backend/physics_engine.h"
#include "platform/physics/rigidbody.h"

namespace bauble::PhysicsWorld {
namespace {

// A body with no shape turns as a ball this large, in engine units.
constexpr float NO_SHAPE_RADIUS = 1;

}  // namespace

// The body joins the world's list here but enters the dynamics world only in Rebuild, so the mass
// of 1 and the empty compound are placeholders until then.
BodyImpl::BodyImpl(Rigidbody& owner) : node(owner.node.Get()) {
    rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound));
    rigid->setUserPointer(this);
    rigid->setUserIndex(BODY);
    // Step gives each body its own gravity, which adding the body to the world would otherwise
    // overwrite.
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    World().bodies.push_back(this);
}

// The engine holds a bare pointer to the body, so it is taken out before being freed. The members
// live on, cut loose and marked as orphaned.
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
    // Children go from the back, so the index stays valid while the count shrinks.
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The compound does not own its children: this list keeps their shapes alive, so it is emptied
    // only once they are out.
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
        // A flat shape has no volume, and the floor keeps the division below defined. Boxes of
        // volume 2 at x = 0 and volume 1 at x = 3 put the centre at (0 * 2 + 3 * 1) / 3 = 1.
        const btScalar weight = std::max(size.x() * size.y() * size.z(), SIMD_EPSILON);
        weighted += (min + max) * 0.5f * weight;
        volume += weight;
        parts.emplace_back(shape, member->offset);
    }
    centerOfMass = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
    for (auto [shape, offset] : parts) {
        // Bullet takes a body's origin for its centre of mass, so the children shift the other
        // way: offsets 0 and 3 about a centre at 1 become -1 and 2.
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), offset - centerOfMass), shape);
    }
    // The engine keeps only a single convex shape from passing through things between steps.
    const bool single =
        parts.size() == 1 && parts[0].first->isConvex() && (parts[0].second - centerOfMass).fuzzyZero();
    // A bare shape cannot carry an offset, so it replaces the compound only when it sits on the
    // centre of mass.
    rigid->setCollisionShape(single ? parts[0].first : &compound);

    if (isKinematic) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setMassProps(0, btVector3(0, 0, 0));
        rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia;
        if (parts.empty()) {
            // A ball's inertia is 0.4 * mass * radius squared: a mass of 5 gives 2 about each
            // axis.
            btSphereShape(NO_SHAPE_RADIUS).calculateLocalInertia(mass, inertia);
        } else {
            rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        rigid->setMassProps(mass, inertia);
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, which a body that
        // was kinematic still has.
        rigid->forceActivationState(ACTIVE_TAG);
        rigid->setDeactivationTime(0);
        // Small fast things would pass through thin ones between steps.
        btVector3 min, max;
        rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        // A smallest side of 2 gives a threshold of 1 and a swept radius of 0.8, which fits inside
        // the shape. Zero turns the sweep off.
        const btScalar smallest = parts.empty() ? 0 : size[size.minAxis()];
        rigid->setCcdMotionThreshold(smallest * 0.5f);
        rigid->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    rigid->updateInertiaTensor();
    const btTransform placed = NodeTransform() * btTransform(btQuaternion::getIdentity(), centerOfMass);
    rigid->setWorldTransform(placed);
    rigid->setInterpolationWorldTransform(placed);
    // Step moves a kinematic body from here to its goal, so a rebuilt one jumps to its place
    // instead of sweeping there.
    lastStep = placed;
    // Added last, since the engine picks the collision group from the flags set above.
    World().dynamics.addRigidBody(rigid.get());
    inWorld = true;
}

std::unique_ptr<PhysicsBody> CreateBody(Rigidbody& owner) { return std::make_unique<BodyImpl>(owner); }

// A dynamic body that needs no rebuild is moved only when `place` is set, so the simulation's own
// result stands otherwise.
void Update(PhysicsBody& base, float mass, bool isKinematic, bool useGravity, Vec3 position,
            const Quat& rotation, bool place) {
    auto& body = static_cast<BodyImpl&>(base);
    // Bullet reads a mass of 0 as immovable. Raised before the comparison, a repeated 0 does not
    // cause a rebuild each time.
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
        // For a kinematic body this is only the goal: Step reads it and starts from `lastStep`,
        // which stays untouched here.
        body.rigid->setWorldTransform(placed);
        if (!isKinematic) {
            body.rigid->setInterpolationWorldTransform(placed);
            body.rigid->activate(true);
        }
    }
}

void GetPose(const PhysicsBody& base, Vec3& position, Quat& rotation) {
    const auto& body = static_cast<const BodyImpl&>(base);
    // Undoes the shift to the centre of mass: unrotated, a body at 11 with its centre at 1 gives a
    // node at 10.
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
    // A sleeping body would not move with its new velocity until something woke it.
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
    // The engine wants the arm from the centre of mass, not a place: a push at the centre itself
    // adds no spin.
    rigid.applyImpulse(ToEngine(impulse), ToEngine(point) - rigid.getCenterOfMassPosition());
    rigid.activate(true);
}

bool IsDynamic(const PhysicsBody& body) { return !static_cast<const BodyImpl&>(body).isKinematic; }

void Step(float seconds, int steps, Vec3 gravity) {
    // A scene with no physics, as the loading screen, spares its first frame the making of the worlds.
    if (!WorldsAreMade()) return;
    Worlds& world = World();
    std::vector<std::pair<BodyImpl*, btTransform>> moving;
    for (BodyImpl* body : world.bodies) {
        if (body->dirty) body->Rebuild();
        // Set after Rebuild, because Bullet stores gravity as a force worked out from the current
        // mass.
        body->rigid->setGravity(body->useGravity ? ToEngine(gravity) : btVector3(0, 0, 0));
        // The goal is copied, as the steps below overwrite the body's transform.
        if (body->isKinematic) moving.emplace_back(body, body->rigid->getWorldTransform());
    }
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the shares are 0.25, 0.5, 0.75 and 1, so the last step lands on the goal.
        // Bullet derives a kinematic body's velocity from these moves, and even ones push others
        // evenly.
        const btScalar share = static_cast<btScalar>(step) / static_cast<btScalar>(steps);
        for (auto& [body, goal] : moving) {
            btTransform between;
            between.setOrigin(body->lastStep.getOrigin().lerp(goal.getOrigin(), share));
            between.setRotation(body->lastStep.getRotation().slerp(goal.getRotation(), share));
            body->rigid->setWorldTransform(between);
        }
        // With 0 substeps Bullet advances by exactly the time given, keeping no remainder: 0.1
        // seconds in 4 steps is 0.025 each.
        world.dynamics.stepSimulation(seconds / static_cast<btScalar>(steps), 0);
    }
    for (auto& [body, goal] : moving) body->lastStep = goal;
}
}  // namespace bauble::PhysicsWorld
