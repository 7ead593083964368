// Queries against one collider: rays, boxes, bounds and the closest point. Each ray is cut to a shape's
// bounding box before it is cast, so that a far ray still lands on a small face.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/backend/physics_engine.h"

namespace bauble::PhysicsWorld {
namespace {

// The nearest hit on one object, with the triangle that it is on.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    int triangleIndex = -1;

    // Triangles facing away from the ray are passed over, so a ray that starts inside a closed
    // mesh leaves it without a hit. The second flag has convex shapes cast by GJK.
    NearestHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Bullet calls this only for a hit no farther than the last one, so overwriting the index
    // keeps the nearest triangle. Convex shapes give no shape info and leave -1.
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
        // Bullet also reports points where the shapes are still a little apart, so the distance
        // decides; it is negative where they overlap.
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
    // The span of the ray inside the box, narrowed axis by axis. As it starts at 0, a box wholly
    // behind the origin ends with `leave` below `enter`.
    btScalar enter = 0, leave = maxDistance * SCALE;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the ray never moves, so it is either between the two faces throughout or
        // misses. Dividing would give NaN for an origin on a face.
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
    // The slack keeps both ends off the surface, and gives the cut ray some length even where the
    // box is flat. A cube 0.02 wide is 4 engine units; met head on from 1 away, it gives enter
    // 198, leave 202 and slack of about 0.11, so only some 4.2 units are cast.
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
    // The fraction is of the cut ray, so `start` is added back before leaving engine units. The
    // distance counts lengths of `ray.direction`, which are world units only if that is a unit
    // vector.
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
    // The pair test below has no broadphase before it, so distant pairs are dropped here.
    if (!TestAabbAgainstAabb2(boxMin, boxMax, min, max)) return false;
    AnyContact contact;
    // The probe never joins the world, so the touch filter has no say and triggers count too.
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
    // A mesh that is not convex gives the point back unchanged. The check also makes the cast to a
    // convex shape below valid.
    if (!proxy.queryShape || !proxy.queryShape->isConvex()) return point;
    btGjkEpaSolver2::sResults results;
    const btScalar distance = btGjkEpaSolver2::SignedDistance(
        ToEngine(point), 0, static_cast<const btConvexShape*>(proxy.queryShape.get()),
        proxy.queryObject.getWorldTransform(), results);
    // A point inside or on the shape is its own answer, and infinity means that the solver found
    // none. The first witness lies on the collider.
    return distance <= 0 || distance == SIMD_INFINITY ? point : ToWorld(results.witnesses[0]);
}

}  // namespace bauble::PhysicsWorld
