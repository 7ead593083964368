/*
 * Holds mesh data and derives bounds, normals and tangents from it. Changes go through Edit, which
 * drops the cached bounds and marks the GPU copy stale. The two Recalculate methods sum over the
 * triangles into arrays of their own, then swap the whole stream in through Edit.
 */
#include "platform/render/mesh.h"

namespace bauble {
namespace {

template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
    for (const auto& indices : data.submeshes) {
        // One or two leftover indices are passed over, and an empty list can't underflow.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

// Sums over the triangles of a small jewel are far shorter than what Normalized accepts.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

// A model is built by appending, which leaves vectors up to twice as long as their data, and kept for good.
void Fit(MeshData& data) {
    const auto fit = [](auto& values) { values.shrink_to_fit(); };
    fit(data.vertices);
    fit(data.normals);
    fit(data.tangents);
    fit(data.uv);
    fit(data.uv2);
    fit(data.colors);
    for (auto& indices : data.submeshes) fit(indices);
    fit(data.boneWeights);
}

}  // namespace

Mesh::Mesh(MeshData data) : data(std::move(data)) { Fit(this->data); }

// Call it again for later changes: bounds cached since the last call don't see writes through an
// old reference.
MeshData& Mesh::Edit() {
    ++version;
    bounds.reset();
    gpu.MarkChanged();
    return data;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (data.blendShapes[i].name == name) return i;
    }
    return -1;
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) {
        // Starts at the first vertex, or the origin would always lie inside.
        bounds = data.vertices.empty() ? Bounds{} : Bounds{data.vertices[0], data.vertices[0]};
        for (Vec3 vertex : data.vertices) bounds->Encapsulate(vertex);
    }
    return *bounds;
}

void Mesh::RecalculateNormals() {
    const std::vector<Vec3>& points = data.vertices;
    std::vector<Vec3> normals(points.size());
    ForEachTriangle(data, [&](uint32_t a, uint32_t b, uint32_t c) {
        // The cross product is twice the triangle's area long, so larger faces weigh more. `at`
        // throws on a bad index before normals is written.
        const Vec3 weighted = glm::cross(points.at(b) - points.at(a), points.at(c) - points.at(a));
        for (uint32_t corner : {a, b, c}) normals[corner] += weighted;
    });
    for (Vec3& normal : normals) normal = UnitOr(normal, UP);
    Edit().normals = std::move(normals);
}

void Mesh::RecalculateTangents() {
    const size_t count = data.vertices.size();
    if (data.normals.size() != count) RecalculateNormals();

    std::vector<Vec3> alongU(count), alongV(count);
    if (data.uv.size() == count) {
        ForEachTriangle(data, [&](uint32_t a, uint32_t b, uint32_t c) {
            const Vec3 ab = data.vertices.at(b) - data.vertices.at(a);
            const Vec3 ac = data.vertices.at(c) - data.vertices.at(a);
            const Vec2 uvAb = data.uv[b] - data.uv[a];
            const Vec2 uvAc = data.uv[c] - data.uv[a];
            // Flips the sums where the UVs are mirrored, and is 0 for a triangle without UV area,
            // which then adds nothing. UV edges (1, 0) and (0, 1) give 1, and alongU gains ab.
            const float side = glm::sign(uvAb.x * uvAc.y - uvAc.x * uvAb.y);
            for (uint32_t corner : {a, b, c}) {
                alongU[corner] += (ab * uvAc.y - ac * uvAb.y) * side;
                alongV[corner] += (ac * uvAb.x - ab * uvAc.x) * side;
            }
        });
    }

    std::vector<Vec4> tangents(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 normal = data.normals[i];
        // A normal along FORWARD gives a zero cross product, hence RIGHT.
        const Vec3 anyAcross = UnitOr(glm::cross(normal, FORWARD), RIGHT);
        const Vec3 tangent = UnitOr(alongU[i] - normal * glm::dot(normal, alongU[i]), anyAcross);
        // The w is -1 where the cross product points against growing v; without UVs the sum is
        // zero and w is 1.
        tangents[i] = Vec4(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
    }
    Edit().tangents = std::move(tangents);
}

}  // namespace bauble
