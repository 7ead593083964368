#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/gpu_copy.h"

namespace bauble {

// Up to four bones that move a vertex, by their place in the skinned renderer's `bones`. Weights sum to 1;
// unused places have weight 0.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// A target shape, as offsets from the base shape for every vertex. Its weight runs from 0 to 100; the normal
// and tangent offsets may be empty.
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices, deltaNormals, deltaTangents;
};

// Every stream but `vertices` may be empty; otherwise it has one entry for each vertex.
struct MeshData {
    std::vector<Vec3> vertices, normals;
    // Along increasing u; w is the sign that turns cross(normal, tangent) along increasing v.
    std::vector<Vec4> tangents;
    std::vector<Vec2> uv, uv2;
    // They multiply the material's colour, so that a many-coloured prop is one draw call.
    std::vector<Color> colors;
    // One list of triangles for each material slot. The front of a, b, c is the side that cross(b - a, c - a)
    // points to: seen from there, it runs clockwise.
    std::vector<std::vector<uint32_t>> submeshes;

    // For a skinned renderer: the bones of each vertex, and for each bone the matrix from the mesh's space to
    // the bone's as they stood when the mesh was bound to them.
    std::vector<BoneWeight> boneWeights;
    std::vector<Mat4> bindPoses;
    std::vector<BlendShape> blendShapes;
};

// Triangles to draw. They go to the GPU when first drawn, and again after a change.
class Mesh {
public:
    Mesh() = default;
    // Keeps no more room than the data fills.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    // Marks the mesh as changed, so call it for each change rather than keeping the reference.
    MeshData& Edit();
    // Moves on with every edit.
    uint64_t Version() const { return version; }
    int VertexCount() const { return static_cast<int>(data.vertices.size()); }
    int SubmeshCount() const { return static_cast<int>(data.submeshes.size()); }
    int BlendShapeCount() const { return static_cast<int>(data.blendShapes.size()); }
    // The place of the named blend shape, or -1.
    int GetBlendShapeIndex(std::string_view name) const;

    // The box around the vertices. It follows edits by itself.
    const Bounds& GetBounds() const;
    void RecalculateBounds() { bounds.reset(); }
    // Smooth across shared vertices, hard where vertices are doubled.
    void RecalculateNormals();
    // From the normals and the first UV set.
    void RecalculateTangents();

    // For the backend.
    GpuCopy& OnGpu() const { return gpu; }

private:
    MeshData data;
    uint64_t version = 0;
    mutable std::optional<Bounds> bounds;
    mutable GpuCopy gpu;
};

}  // namespace bauble
