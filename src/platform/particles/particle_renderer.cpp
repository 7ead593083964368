/*
 * Turns the quads of a node's ParticleSystem into geometry, afresh on each call. Submit asks for
 * them in the camera's view space and builds one mesh for a single draw entry, while FillMesh asks
 * for them in the node's own space and adds a polygon for each. Both rely on the corner order of
 * ParticleSystem::Quad to match the texture corners.
 */
#include "platform/particles/particle_renderer.h"

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_mesh.h"

namespace bauble {
namespace {

const std::array<Vec2, 4> CORNER_UVS = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

}  // namespace

void ParticleRenderer::Submit(const Camera& camera, DrawList& list) {
    const Mat4 view = camera.ViewMatrix();
    const std::vector<ParticleSystem::Quad> quads = node->Get<ParticleSystem>()->Quads(view);
    if (quads.empty()) return;

    MeshData& data = mesh.Edit() = {};
    std::vector<uint32_t>& indices = data.submeshes.emplace_back();
    for (const ParticleSystem::Quad& quad : quads) {
        const auto first = static_cast<uint32_t>(data.vertices.size());
        // With corners counter-clockwise from the bottom left, 0, 2, 1 and 0, 3, 2 wind clockwise
        // in view space.
        indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        data.vertices.insert(data.vertices.end(), quad.corners.begin(), quad.corners.end());
        data.uv.insert(data.uv.end(), CORNER_UVS.begin(), CORNER_UVS.end());
        data.colors.insert(data.colors.end(), quad.corners.size(), quad.color);
    }
    // The vertices are in view space, so the inverse of the view takes them back to the world.
    list.push_back({.mesh = &mesh,
                    .material = material.Get(),
                    .matrix = glm::inverse(view),
                    .sortOrder = sortOrder,
                    .scissor = scissor});
}

void ParticleGraphic::FillMesh(UiMesh& mesh) {
    const UiBrush brush = UiBrush::Of(texture);
    for (const ParticleSystem::Quad& quad : node->Get<ParticleSystem>()->Quads(node->WorldToLocal())) {
        std::array<UiVertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = {Vec3(Vec2(quad.corners[i]), 0), CORNER_UVS[i], quad.color * color};
        mesh.AddPolygon(corners, brush);
    }
}

}  // namespace bauble
