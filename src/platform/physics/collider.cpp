/*
 * Answers where a collider is and which of its points is nearest, and takes the triangles of a
 * mesh for collision. The queries first call PhysicsSync::Place, which creates or updates the
 * proxy, so they see the fields and the pose as they are now. OnDisable drops the proxy, and a
 * later Place makes a new one once the collider is present again.
 */
#include "platform/physics/collider.h"

#include <limits>

#include "platform/backend/physics_world.h"
#include "platform/physics/physics_sync.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// The point of triangle abc nearest to p.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // Tests the corners, then the edges, then the face, and returns at the first region that holds
    // p. For a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2, d3 is -2 and vc is -8, so
    // edge ab answers with a + ab * 2/4, which is (1,0,0).
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float total = va + vb + vc;
    return a + ab * (vb / total) + ac * (vc / total);
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    const Ref<Rigidbody> body = node->Get<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

Bounds Collider::GetBounds() const {
    // Placing changes only the engine's side of the collider, never its fields, so the query can
    // stay const.
    auto& self = const_cast<Collider&>(*this);
    return PhysicsSync::Place(self) ? PhysicsWorld::GetBounds(*proxy) : Bounds{};
}

Vec3 Collider::ClosestPoint(Vec3 position) const {
    auto& self = const_cast<Collider&>(*this);
    if (!PhysicsSync::Place(self)) return position;
    const ColliderShape shape = Shape();
    if (shape.kind != ColliderShape::Kind::Mesh) return PhysicsWorld::ClosestPoint(*proxy, position);

    // Corners go to the world before measuring, since under an uneven scale the nearest point in
    // the node's space may be another one.
    const Mat4& toWorld = node->LocalToWorld();
    const auto& triangles = *shape.mesh;
    Vec3 nearest = position;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const auto corner = [&](size_t k) {
            return Vec3(toWorld * Vec4(triangles.vertices[triangles.indices[i + k]], 1));
        };
        const Vec3 point = ClosestOnTriangle(position, corner(0), corner(1), corner(2));
        const float distance = glm::distance(point, position);
        if (distance < best) best = distance, nearest = point;
    }
    return nearest;
}

void Collider::OnEnable() { Roster<Collider>::Join(this); }

void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
    proxy.reset();
}

void MeshCollider::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    if (!mesh) {
        triangles = nullptr;
        return;
    }
    const MeshData& data = mesh->Data();
    auto taken = std::make_shared<ColliderShape::Triangles>();
    taken->vertices = data.vertices;
    taken->uv = data.uv;
    for (const auto& submesh : data.submeshes) {
        // Indices left over after the last full triangle are dropped: 7 indices give 2 triangles.
        for (size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const bool inside = std::max({submesh[i], submesh[i + 1], submesh[i + 2]}) < data.vertices.size();
            // A triangle that points past the vertices is left out, but keeps the count of the rest.
            for (int k = 0; k < 3; ++k) taken->indices.push_back(inside ? submesh[i + k] : 0);
        }
    }
    // A new list replaces the old one, so copies of this collider that share the old one keep it
    // unchanged.
    triangles = std::move(taken);
}

}  // namespace bauble
