// The shapes of colliders, and their places in the two worlds. A mesh's tree of triangles is kept while only
// its scale changes, and a moving body is made of its meshes' hulls.
#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/backend/physics_engine.h"

namespace bauble::PhysicsWorld {
namespace {

// The part of a box's smallest half extent that its margin may take.
constexpr float MARGIN_SHARE = 0.2f;
// A hull of more corners than this is simplified for the bodies that move.
constexpr int MAX_HULL_POINTS = 64;
// The change of scale, as a share, that is too small to rebuild a shape for.
constexpr float SCALE_TOLERANCE = 1e-5f;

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

std::shared_ptr<btCollisionShape> MakeShape(ProxyImpl& proxy) {
    const ColliderShape& shape = proxy.shape;
    const Vec3 size = glm::abs(proxy.scale);
    proxy.offset = ToEngine(shape.center * proxy.scale);
    const std::shared_ptr<TriangleMesh> previous = std::move(proxy.mesh);
    proxy.mesh.reset();
    proxy.solidShape.reset();
    proxy.bound.reset();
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

TriangleMesh::TriangleMesh(std::shared_ptr<const ColliderShape::Triangles> triangles)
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

ProxyImpl::~ProxyImpl() {
    Leave(World().touches, queryObject, inQuery);
    Leave(World().dynamics, fixedObject, inDynamics);
    if (body) {
        std::erase(body->members, this);
        body->dirty = true;
    }
}

btCollisionShape* ProxyImpl::Solid() {
    if (shape.kind != ColliderShape::Kind::Mesh) return queryShape.get();
    if (!solidShape) solidShape = MakeHull(*mesh, scale);
    return solidShape.get();
}

const btConvexShape* ProxyImpl::Bound() {
    if (shape.kind != ColliderShape::Kind::Mesh || !mesh || !queryShape) return nullptr;
    if (!bound) {
        // Of the hull's own corners only, which are few, rather than of all the mesh's.
        btConvexHullComputer hull;
        const int count = static_cast<int>(mesh->vertices.size() / 3);
        hull.compute(mesh->vertices.data(), 3 * sizeof(btScalar), count, 0, 0);
        bound = hull.vertices.size() > 0
                    ? std::make_unique<btConvexHullShape>(&hull.vertices[0].x(), hull.vertices.size(),
                                                          sizeof(btVector3))
                    : std::make_unique<btConvexHullShape>(mesh->vertices.data(), count, 3 * sizeof(btScalar));
        bound->setLocalScaling(ToBullet(scale));
        // Its triangles' margin widens them, and must widen the hull as much.
        bound->setMargin(std::max(bound->getMargin(), queryShape->getMargin()));
    }
    return bound.get();
}

std::unique_ptr<PhysicsProxy> CreateProxy(Collider& owner) { return std::make_unique<ProxyImpl>(owner); }

void Update(PhysicsProxy& base, const ColliderShape& shape, Vec3 scale, Vec3 position, const Quat& rotation,
            bool isTrigger, PhysicsBody* body, bool listens) {
    auto& proxy = static_cast<ProxyImpl&>(base);
    Worlds& world = World();
    BodyImpl* const newBody = static_cast<BodyImpl*>(body);
    // A turning node's scale wobbles in the last digits, which must not rebuild its shape each frame.
    const bool rescaled =
        !(glm::all(glm::lessThanEqual(glm::abs(scale - proxy.scale), glm::abs(scale) * SCALE_TOLERANCE)));
    const bool reshaped = !(shape == proxy.shape) || rescaled;
    const bool recast = reshaped || isTrigger != proxy.isTrigger || newBody != proxy.body || proxy.orphaned;
    proxy.orphaned = false;
    // The touches' pairs are sorted out as it enters their world, which it does again to hear of them.
    if (std::exchange(proxy.listens, listens) != listens && !recast && proxy.inQuery) {
        Leave(world.touches, proxy.queryObject, proxy.inQuery);
        world.touches.addCollisionObject(&proxy.queryObject);
        proxy.inQuery = true;
    }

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

}  // namespace bauble::PhysicsWorld
