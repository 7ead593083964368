// Shapes that rays, overlaps, triggers and rigid bodies meet. A collider takes its node's pose, world scale
// and layer; it is in the world while it is enabled and its node is active and not being destroyed.
#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace bauble {

class Rigidbody;
struct PhysicsProxy;

// A collider's shape in its node's space, before the node's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };
    // The triangles of a mesh as its collider took them, one list across all submeshes.
    struct Triangles {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uv;
        std::vector<uint32_t> indices;
    };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size = ONE;
    float radius = 0.5f;
    float height = 2;
    // 0, 1 or 2: the axis along which a capsule lies.
    int axis = 1;
    std::shared_ptr<const Triangles> mesh;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    // A trigger reports what enters it and stops nothing.
    bool isTrigger = false;

    // The enabled Rigidbody on the same node, which moves this collider; empty when there is none. Colliders
    // further down follow their nodes as that body moves them, like any collider without a body.
    Ref<Rigidbody> AttachedRigidbody() const;
    // The box around the collider in the world; empty while it is not in the world.
    Bounds GetBounds() const;
    // The point of the collider nearest to `position`, which is itself when it lies inside. A mesh collider
    // that is not convex is its surface. `position` when the collider is not in the world.
    Vec3 ClosestPoint(Vec3 position) const;

    // What the engine is to make of the fields; a change reaches it at the next query or physics phase.
    virtual ColliderShape Shape() const = 0;

    COPIED_FIELDS(Component, isTrigger)

protected:
    // Out of line, where the engine's side is known.
    Collider();
    ~Collider() override;
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSync;
    std::unique_ptr<PhysicsProxy> proxy;
};

// A box about `center`, `size` long on each axis of the node.
class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size = ONE;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
    }

    COPIED_FIELDS(Collider, center, size)
};

// Under an uneven scale the sphere takes the largest.
class SphereCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
    }

    COPIED_FIELDS(Collider, center, radius)
};

// A cylinder with round ends, `height` long from end to end along one of the node's axes.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    Direction direction = Direction::Y;

    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .axis = static_cast<int>(direction)};
    }

    COPIED_FIELDS(Collider, center, radius, height, direction)
};

// The triangles of a mesh as they were when it was given: edit the mesh and they stay, until UpdateMesh or
// SetMesh. Unless convex it is a surface: rays hit the front of its triangles only, and what lies wholly
// inside touches nothing. On a body that is not kinematic it is its convex hull.
class MeshCollider : public Collider {
public:
    // Its convex hull, which can tell inside from outside.
    bool convex = false;

    Asset<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value);
    // Takes the mesh's triangles as they are now.
    void UpdateMesh() { SetMesh(mesh); }
    // The triangles as taken, shared with copies.
    const std::shared_ptr<const ColliderShape::Triangles>& Triangles() const { return triangles; }

    ColliderShape Shape() const override {
        return {.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh,
                .mesh = triangles};
    }

    COPIED_FIELDS(Collider, convex, mesh, triangles)

private:
    OptionalAsset<Mesh> mesh;
    std::shared_ptr<const ColliderShape::Triangles> triangles;
};

}  // namespace bauble
