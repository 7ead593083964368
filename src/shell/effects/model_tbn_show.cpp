/*
 * Builds the overlay's lines afresh on each call from the mesh's own data and the node's present
 * matrix. Bitangents are not stored in the mesh but derived from normals and tangents.
 */
#include "shell/effects/model_tbn_show.h"

#include "platform/base/log.h"

namespace bauble {
namespace {

constexpr Color NORMAL_COLOR{1, 0, 0, 1};
constexpr Color TANGENT_COLOR{0, 1, 0, 1};
constexpr Color BITANGENT_COLOR{0, 0, 1, 1};

}  // namespace

std::vector<ModelTBNShow::Line> ModelTBNShow::OverlayLines() {
    meshFilter = node->Get<MeshRenderer>();
    sharedMesh = meshFilter->mesh;
    localToWorld = node->LocalToWorld();
    // Under uneven scale the plain matrix would tilt normals off the surface. With x doubled,
    // normal (1, 1, 0) becomes (0.5, 1, 0), still square to tangent (1, -1, 0), which becomes (2,
    // -1, 0).
    localToWorldInverseTranspose = glm::transpose(glm::inverse(localToWorld));

    const MeshData& data = sharedMesh->Data();
    std::vector<Vec3> tangents, bitangents;
    for (const Vec4& tangent : data.tangents) tangents.emplace_back(tangent);
    // A mesh with fewer normals than tangents has no bitangents.
    if (data.normals.size() >= data.tangents.size()) {
        // The tangent's w carries the handedness, so mirrored texture mapping flips the bitangent.
        for (size_t i = 0; i < data.tangents.size(); ++i)
            bitangents.push_back(glm::cross(data.normals[i], tangents[i]) * data.tangents[i].w);
    }

    std::vector<Line> lines;
    // A negative `maxShowNum` counts as 0, before the cast could make it huge.
    const size_t shown = std::min(data.vertices.size(), static_cast<size_t>(std::max(0, maxShowNum)));
    const auto draw = [&](const std::vector<Vec3>& vectors, const Mat4& matrix, Color color) {
        if (vectors.size() != data.vertices.size()) {
            Log::Error("vertexs lenght not equal vectors length!!!");
            return;
        }
        for (size_t i = 0; i < shown; ++i) {
            const Vec3 from = localToWorld * Vec4(data.vertices[i], 1);
            // The w of 0 keeps the node's position out of a direction, and normalizing makes each
            // line `tbnLen` long in the world whatever the node's scale.
            lines.push_back({from, from + Normalized(Vec3(matrix * Vec4(vectors[i], 0))) * tbnLen, color});
        }
    };
    if (showNormal) draw(data.normals, localToWorldInverseTranspose, NORMAL_COLOR);
    if (showTangent) draw(tangents, localToWorld, TANGENT_COLOR);
    if (showBiTangent) draw(bitangents, localToWorld, BITANGENT_COLOR);
    return lines;
}

}  // namespace bauble
