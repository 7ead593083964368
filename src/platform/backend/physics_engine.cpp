// The two collision worlds, and which pairs of objects each looks at.
#include "platform/backend/physics_engine.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>

namespace bauble::PhysicsWorld {
namespace {

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The contacts of a pair of which only whether they touch is wanted: the first close enough settles it.
struct SettlingResult : btManifoldResult {
    TouchDispatcher& dispatcher;

    SettlingResult(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                   TouchDispatcher& dispatcher)
        : btManifoldResult(first, second), dispatcher(dispatcher) {}

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        btManifoldResult::addContactPoint(normal, point, distance);
        if (distance <= TOUCH_DISTANCE) dispatcher.settled = true;
    }
};

bool IsTriangle(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

}  // namespace

btCollisionAlgorithm* TouchDispatcher::findAlgorithm(const btCollisionObjectWrapper* first,
                                                     const btCollisionObjectWrapper* second,
                                                     btPersistentManifold* manifold,
                                                     ebtDispatcherQueryType queryType) {
    // A mesh hands the dispatcher its triangles one by one, each for an algorithm of its own.
    if (settled && (IsTriangle(first) || IsTriangle(second))) {
        const btCollisionAlgorithmConstructionInfo info(this, 0);
        return new (allocateCollisionAlgorithm(sizeof(btEmptyAlgorithm))) btEmptyAlgorithm(info);
    }
    return btCollisionDispatcher::findAlgorithm(first, second, manifold, queryType);
}

void TestTouchPair(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info) {
    auto& dispatcher = static_cast<TouchDispatcher&>(base);
    dispatcher.settled = false;
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ProxyImpl* firstProxy = ProxyOf(first);
    const ProxyImpl* secondProxy = ProxyOf(second);
    const bool trigger = (firstProxy && firstProxy->isTrigger) || (secondProxy && secondProxy->isTrigger);
    // The contacts of the others are heard of, and so are all found.
    if (!trigger || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE ||
        !dispatcher.needsCollision(first, second)) {
        btCollisionDispatcher::defaultNearCallback(pair, base, info);
        return;
    }
    // As the engine's own test does, with the result that settles the pair.
    const btCollisionObjectWrapper firstWrap(nullptr, first->getCollisionShape(), first,
                                             first->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper secondWrap(nullptr, second->getCollisionShape(), second,
                                              second->getWorldTransform(), -1, -1);
    if (!pair.m_algorithm)
        pair.m_algorithm =
            dispatcher.findAlgorithm(&firstWrap, &secondWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    SettlingResult result(&firstWrap, &secondWrap, dispatcher);
    pair.m_algorithm->processCollision(&firstWrap, &secondWrap, info, &result);
    dispatcher.settled = false;
}

bool TouchFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return MayTouch(ProxyOf(ObjectOf(a)), ProxyOf(ObjectOf(b)));
}

bool MotionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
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

namespace {

bool worldsAreMade = false;

}  // namespace

Worlds& World() {
    static Worlds* worlds = [] {
        worldsAreMade = true;
        return new Worlds;
    }();
    return *worlds;
}

bool WorldsAreMade() { return worldsAreMade; }

void Leave(btCollisionWorld& world, btCollisionObject& object, bool& inside) {
    if (std::exchange(inside, false)) world.removeCollisionObject(&object);
}

}  // namespace bauble::PhysicsWorld
