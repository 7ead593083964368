// The two collision worlds, and which pairs of objects each looks at.
#include "platform/backend/physics_engine.h"

namespace bauble::PhysicsWorld {
namespace {

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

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

Worlds& World() {
    static Worlds* worlds = new Worlds;
    return *worlds;
}

void Leave(btCollisionWorld& world, btCollisionObject& object, bool& inside) {
    if (std::exchange(inside, false)) world.removeCollisionObject(&object);
}

}  // namespace bauble::PhysicsWorld
