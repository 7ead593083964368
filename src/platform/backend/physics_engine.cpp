// The two collision worlds, and which pairs of objects each looks at.
#include "platform/backend/physics_engine.h"

#include <array>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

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

// Beyond twice the distance at which a triangle gives a contact, in engine units, what the hull's distance
// must exceed as well, for the error of its measure.
constexpr btScalar HULL_SLACK = 0.05f;

// A convex shape against a mesh's triangles, which are tested one by one only once the shape comes near
// enough to the hull of the mesh to give a contact: no triangle lies nearer than their hull. A piece that
// falls away from the mesh that it was cut from stays within the mesh's box for some frames, far from all of
// its triangles. Apart, the contacts kept from before are let go of as the test of the triangles would.
class HullFirstAlgorithm : public btConvexConcaveCollisionAlgorithm {
public:
    HullFirstAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                       const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                       bool swapped)
        : btConvexConcaveCollisionAlgorithm(info, first, second, swapped), swapped(swapped) {}

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const btCollisionObjectWrapper* convex = swapped ? second : first;
        const btCollisionObjectWrapper* mesh = swapped ? first : second;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        getAllContactManifolds(manifolds);
        if (manifolds.size() != 1 || !isApart(*convex, *mesh, *manifolds[0], *result)) {
            btConvexConcaveCollisionAlgorithm::processCollision(first, second, info, result);
            return;
        }
        btPersistentManifold& manifold = *manifolds[0];
        result->setPersistentManifold(&manifold);
        manifold.setBodies(convex->getCollisionObject(), mesh->getCollisionObject());
        result->refreshContactPoints();
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override {
            void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(HullFirstAlgorithm));
            return new (place) HullFirstAlgorithm(info, first, second, m_swapped);
        }
    };

private:
    bool swapped;

    static bool isApart(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh,
                        const btPersistentManifold& manifold, const btManifoldResult& result) {
        ProxyImpl* proxy = ProxyOf(mesh.getCollisionObject());
        const btConvexShape* bound = proxy ? proxy->Bound() : nullptr;
        if (!bound || proxy->queryShape.get() != mesh.getCollisionShape()) return false;
        btVoronoiSimplexSolver simplex;
        btGjkPairDetector detector(static_cast<const btConvexShape*>(convex.getCollisionShape()), bound,
                                   &simplex, nullptr);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = convex.getWorldTransform();
        input.m_transformB = mesh.getWorldTransform();
        input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
        btPointCollector closest;
        detector.getClosestPoints(input, closest, nullptr);
        const btScalar reach =
            manifold.getContactBreakingThreshold() + result.m_closestPointDistanceThreshold;
        // Overlapping, the detector finds nothing without a solver for the depth.
        return closest.m_hasResult && closest.m_distance > 2 * reach + HULL_SLACK;
    }
};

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

namespace {

// Whether the triangle, its corners in the box's space, lies wholly outside the box about `middle` with these
// half extents: the test of separating axes, along the box's axes, the triangle's normal and the nine
// crossings of its edges with the box's axes.
bool IsOutsideBox(const btVector3 (&corners)[3], const btVector3& middle, const btVector3& half) {
    const btVector3 v[3] = {corners[0] - middle, corners[1] - middle, corners[2] - middle};
    const auto apart = [&](const btVector3& axis) {
        const btScalar a = axis.dot(v[0]), b = axis.dot(v[1]), c = axis.dot(v[2]);
        const btScalar reach = half.dot(axis.absolute());
        return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
    };
    const btVector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const btVector3& axis : axes) {
        if (apart(axis)) return true;
    }
    if (apart((v[1] - v[0]).cross(v[2] - v[0]))) return true;
    for (int edge = 0; edge < 3; ++edge) {
        const btVector3 along = v[(edge + 1) % 3] - v[edge];
        for (const btVector3& axis : axes) {
            if (apart(along.cross(axis))) return true;
        }
    }
    return false;
}

// A convex shape against one of a mesh's triangles, which the mesh's tree hands over whenever it reaches into
// the shape's box in the world. A turning shape's box is much larger than the shape: a triangle that lies
// outside the box about the shape in its own space, widened by the reach of a contact, can give none, and is
// left untested.
class NearTriangleAlgorithm : public btCollisionAlgorithm {
public:
    NearTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                          btCollisionAlgorithmCreateFunc& test)
        : btCollisionAlgorithm(info), info(info), test(test) {}
    ~NearTriangleAlgorithm() override { release(); }

    void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                          const btDispatcherInfo& dispatch, btManifoldResult* result) override {
        if (!inner && isFar(*convex, *triangle, *result)) return;
        if (!inner) inner = test.CreateCollisionAlgorithm(info, convex, triangle);
        inner->processCollision(convex, triangle, dispatch, result);
    }
    btScalar calculateTimeOfImpact(btCollisionObject* first, btCollisionObject* second,
                                   const btDispatcherInfo& dispatch, btManifoldResult* result) override {
        return inner ? inner->calculateTimeOfImpact(first, second, dispatch, result) : btScalar(1);
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (inner) inner->getAllContactManifolds(manifolds);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* test = nullptr;

        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(NearTriangleAlgorithm));
            return new (place) NearTriangleAlgorithm(info, *test);
        }
    };

private:
    btCollisionAlgorithmConstructionInfo info;
    btCollisionAlgorithmCreateFunc& test;
    btCollisionAlgorithm* inner = nullptr;

    void release() {
        if (!inner) return;
        inner->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(inner);
        inner = nullptr;
    }

    static bool isFar(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& triangle,
                      const btManifoldResult& result) {
        const btPersistentManifold* manifold = result.getPersistentManifold();
        if (!manifold || triangle.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return false;
        const auto& shape = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
        btVector3 min, max;
        convex.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btScalar reach = manifold->getContactBreakingThreshold() +
                               result.m_closestPointDistanceThreshold + shape.getMargin() + HULL_SLACK;
        const btTransform toConvex = convex.getWorldTransform().inverseTimes(triangle.getWorldTransform());
        const btVector3 corners[3] = {toConvex * shape.m_vertices1[0], toConvex * shape.m_vertices1[1],
                                      toConvex * shape.m_vertices1[2]};
        return IsOutsideBox(corners, (min + max) / 2, (max - min) / 2 + btVector3(reach, reach, reach));
    }
};

}  // namespace

void TestHullFirst(btCollisionDispatcher& dispatcher) {
    static HullFirstAlgorithm::CreateFunc straight;
    static HullFirstAlgorithm::CreateFunc swapped = [] {
        HullFirstAlgorithm::CreateFunc create;
        create.m_swapped = true;
        return create;
    }();
    // The mesh's tree hands each triangle over as the second, to the test that the dispatcher held before.
    static std::array<NearTriangleAlgorithm::CreateFunc, CONCAVE_SHAPES_START_HERE> nearTriangles;
    for (int convex = 0; convex < CONCAVE_SHAPES_START_HERE; ++convex) {
        if (!btBroadphaseProxy::isConvex(convex)) continue;
        dispatcher.registerCollisionCreateFunc(convex, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, &straight);
        dispatcher.registerCollisionCreateFunc(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &swapped);
        if (convex == TRIANGLE_SHAPE_PROXYTYPE) continue;
        nearTriangles[convex].test = dispatcher.getCollisionConfiguration()->getCollisionAlgorithmCreateFunc(
            convex, TRIANGLE_SHAPE_PROXYTYPE);
        dispatcher.registerCollisionCreateFunc(convex, TRIANGLE_SHAPE_PROXYTYPE, &nearTriangles[convex]);
    }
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
