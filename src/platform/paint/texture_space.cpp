/*
 * Finds the triangles that a brush may reach and draws them flat into a texture. For a stroke,
 * TexelsWithin gathers their corners and the texels they span, CopyTriangles packs those corners
 * into a small mesh, and the second DrawInTextureSpace draws that mesh. The first one draws a slot
 * whole, and shares SubmeshesOf with TexelsWithin so that both mean the same triangles by a slot.
 * Nothing is kept between calls.
 */
#include "platform/paint/texture_space.h"

#include <cstdint>

#include "platform/backend/gpu.h"

namespace bauble {

namespace {

// The submeshes that a slot draws: a slot beyond them redraws the whole mesh, as MeshRenderer does.
std::pair<int, int> SubmeshesOf(const Mesh& mesh, int slot) {
    // The end is exclusive. Of three submeshes, slot 1 gives 1 to 2 and slot 3 gives 0 to 3.
    return slot >= mesh.SubmeshCount() ? std::pair(0, mesh.SubmeshCount()) : std::pair(slot, slot + 1);
}

// Boxes that merely touch count, so a triangle whose box has no thickness can still be found.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

void PrepareTexturePass(Material& material, bool secondSet) {
    material.blend = Blend::Opaque;
    // Laid out by UV, a mirrored triangle winds the other way, and culling would leave its texels
    // bare. The settings stay on the caller's material, which is why the keyword is set both ways.
    material.cull = Cull::None;
    material.depthTest = false;
    material.depthWrite = false;
    secondSet ? material.EnableKeyword("SECOND_UV") : material.DisableKeyword("SECOND_UV");
}

}  // namespace

void DrawInTextureSpace(const MeshRenderer& renderer, int slot, bool secondSet, Texture& target,
                        Material& material, std::optional<Rect> scissor) {
    if (!Gpu::IsStarted() || !renderer.mesh) return;
    const Mesh& mesh = *renderer.mesh;
    PrepareTexturePass(material, secondSet);

    Gpu::BeginTexturePass(target, {});
    const auto [first, end] = SubmeshesOf(mesh, slot);
    DrawItem item{
        .mesh = &mesh, .material = &material, .matrix = renderer.node->LocalToWorld(), .scissor = scissor};
    for (item.submesh = first; item.submesh < end; ++item.submesh) Gpu::Draw(item);
}

void DrawInTextureSpace(const MeshRenderer& renderer, const Mesh& part, bool secondSet, Texture& target,
                        Material& material, std::optional<Rect> scissor) {
    // The renderer gives its matrix alone here; its mesh is not looked at.
    if (!Gpu::IsStarted()) return;
    PrepareTexturePass(material, secondSet);
    Gpu::BeginTexturePass(target, {});
    DrawItem item{
        .mesh = &part, .material = &material, .matrix = renderer.node->LocalToWorld(), .scissor = scissor};
    for (item.submesh = 0; item.submesh < part.SubmeshCount(); ++item.submesh) Gpu::Draw(item);
}

std::optional<Rect> TexelsWithin(const MeshRenderer& renderer, int slot, bool secondSet, Vec2 size,
                                 const Bounds& reach, int margin, std::vector<uint32_t>* within) {
    if (!renderer.mesh || !Overlap(reach, renderer.WorldBounds())) return std::nullopt;
    const MeshData& data = renderer.mesh->Data();
    const std::vector<Vec2>& uvs = secondSet ? data.uv2 : data.uv;
    // Without this set the mesh has no layout. Equal sizes also keep the uvs lookup below in
    // range, since vertices.at has checked the same index by then.
    if (uvs.size() != data.vertices.size()) return std::nullopt;
    // Into the mesh's space, where its triangles are tested against the box around the reach.
    const Bounds local = reach.Transformed(renderer.node->WorldToLocal());

    std::optional<Rect> texels;
    const auto [first, end] = SubmeshesOf(*renderer.mesh, slot);
    for (int submesh = first; submesh < end; ++submesh) {
        const std::vector<uint32_t>& indices = data.submeshes[submesh];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Bounds triangle{data.vertices.at(indices[i]), data.vertices.at(indices[i])};
            for (size_t corner = i + 1; corner < i + 3; ++corner)
                triangle.Encapsulate(data.vertices.at(indices[corner]));
            if (!Overlap(triangle, local)) continue;
            // These are added after what the vector holds, so the caller passes an empty one. They
            // may be filled in even when the result is empty, if the triangles lie outside the
            // texture.
            if (within)
                within->insert(within->end(), indices.begin() + long(i), indices.begin() + long(i) + 3);
            for (size_t corner = i; corner < i + 3; ++corner) {
                const Vec2 uv = uvs[indices[corner]] * size;
                if (!texels) texels = Rect{uv, uv};
                texels->min = glm::min(texels->min, uv);
                texels->max = glm::max(texels->max, uv);
            }
        }
    }
    if (!texels) return std::nullopt;
    // Whole texels, rounded outwards: on 512 texels, 0.1 to 0.2 is 51.2 to 102.4, then 51 to 103,
    // and with a margin of 1, 50 to 104.
    texels->min = glm::clamp(glm::floor(texels->min) - float(margin), Vec2(0), size);
    texels->max = glm::clamp(glm::ceil(texels->max) + float(margin), Vec2(0), size);
    // Triangles laid out wholly past an edge are clamped onto it and leave no width: 1.2 to 1.5 on
    // 512 becomes 512 to 512.
    if (glm::any(glm::lessThanEqual(texels->max, texels->min))) return std::nullopt;
    return texels;
}

void CopyTriangles(const MeshData& mesh, std::span<const uint32_t> corners, Mesh& part) {
    MeshData& data = part.Edit();
    // A stream that does not match the vertices is left out whole, so that each stream of the part
    // is either empty or as long as its vertices.
    const auto has = [&](const auto& values) { return values.size() == mesh.vertices.size(); };
    for (auto* values : {&data.vertices, &data.normals}) values->clear();
    for (auto* values : {&data.uv, &data.uv2}) values->clear();
    data.submeshes.assign(1, {});
    // Each vertex once, numbered in the order in which the triangles first use it.
    constexpr uint32_t UNUSED = UINT32_MAX;
    // From the mesh's index to the part's. Corners 7, 2, 9, 9, 2, 4 become 0, 1, 2, 2, 1, 3, with
    // four vertices copied.
    std::vector<uint32_t> numbers(mesh.vertices.size(), UNUSED);
    for (const uint32_t corner : corners) {
        uint32_t& number = numbers.at(corner);
        if (number == UNUSED) {
            // Taken before the vertex is added, so it is the index that the vertex is about to
            // get.
            number = static_cast<uint32_t>(data.vertices.size());
            data.vertices.push_back(mesh.vertices[corner]);
            if (has(mesh.normals)) data.normals.push_back(mesh.normals[corner]);
            if (has(mesh.uv)) data.uv.push_back(mesh.uv[corner]);
            if (has(mesh.uv2)) data.uv2.push_back(mesh.uv2[corner]);
        }
        data.submeshes[0].push_back(number);
    }
}

}  // namespace bauble
