// The touches of colliders: the pairs that the engine finds at the colliders' poses, and those that a
// collider moved by its node passed on its way since the last look.
#include <algorithm>

#include "platform/backend/physics_engine.h"

namespace bauble::PhysicsWorld {
namespace {

// A collider that moved between two looks for touches is tested at poses on its way this far apart, as a
// share of its smallest extent, and at no more than that many.
constexpr float SWEEP_SPACING = 0.5f;
constexpr int MAX_SWEEP_POSES = 64;

// What a collider meets on its way, the first contact with each. The engine tests only the shapes that
// could still add one: those that may touch the mover and that neither this nor `metBefore` has met, since a
// further contact with them would be dropped.
struct WayContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    const ProxyImpl* mover;
    const WayContacts* metBefore;
    std::vector<std::pair<const ProxyImpl*, ContactPoint>> met;

    WayContacts(const btCollisionObject* probe, const ProxyImpl* mover,
                const WayContacts* metBefore = nullptr)
        : probe(probe), mover(mover), metBefore(metBefore) {}

    bool Met(const ProxyImpl* other) const {
        return std::ranges::any_of(met, [&](const auto& seen) { return seen.first == other; });
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const ProxyImpl* other = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // A new pair, of which nothing is met yet.
        World().touchDispatcher.settled = false;
        return MayTouch(mover, other) && !Met(other) && !(metBefore && metBefore->Met(other));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > TOUCH_DISTANCE) return 0;
        const bool moverFirst = a->getCollisionObject() == probe;
        const ProxyImpl* other = ProxyOf((moverFirst ? b : a)->getCollisionObject());
        if (!MayTouch(mover, other) || Met(other)) return 0;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        met.emplace_back(
            other,
            ContactPoint{.point = ToWorld((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                         .normal = moverFirst ? normal : -normal,
                         .separation = point.getDistance() / SCALE});
        // Only the first contact with each is kept.
        World().touchDispatcher.settled = true;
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
    world.touchDispatcher.settled = false;
    WayContacts contacts(&probe, &mover, &before);
    for (int pose = 1; pose < poses; ++pose) {
        const btScalar share = static_cast<btScalar>(pose) / static_cast<btScalar>(poses);
        btTransform between;
        between.setOrigin(from.getOrigin().lerp(to.getOrigin(), share));
        between.setRotation(from.getRotation().slerp(to.getRotation(), share));
        probe.setWorldTransform(between);
        world.touches.contactTest(&probe, contacts);
        world.touchDispatcher.settled = false;
    }
    // Those touched where it set out from were not looked for on the way.
    for (const auto& [proxy, contact] : contacts.met) {
        const ProxyImpl* other = proxy;
        const bool known = std::ranges::any_of(touches, [&](const Touch& touch) {
            return (touch.first == mover.owner && touch.second == other->owner) ||
                   (touch.first == other->owner && touch.second == mover.owner);
        });
        if (!known) touches.push_back({mover.owner, other->owner, {contact}});
    }
}

}  // namespace

std::vector<Touch> FindTouches() {
    if (!WorldsAreMade()) return {};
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

}  // namespace bauble::PhysicsWorld
