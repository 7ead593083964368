// Drawing a mesh laid out flat by its texture coordinates, which is how the kit reaches each texel.
#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace bauble {

// Draws over what `target` holds, with no blending: the triangles that the material in `slot` covers,
// placed by the first UV set or, with `secondSet`, the second, and only within `scissor` (in texels) when
// given. The material's shader must lay them out (assets/shaders/paint.vert does) and is given the
// renderer's place in the world. Before drawing has started, nothing happens.
void DrawInTextureSpace(const MeshRenderer& renderer, int slot, bool secondSet, Texture& target,
                        Material& material, std::optional<Rect> scissor = std::nullopt);
// The same for the triangles of `part` (all its submeshes), a mesh in the renderer's space, in its place.
void DrawInTextureSpace(const MeshRenderer& renderer, const Mesh& part, bool secondSet, Texture& target,
                        Material& material, std::optional<Rect> scissor = std::nullopt);

// The texels of a texture of that size that hold the triangles of `slot` which lie partly inside `reach`, in
// the world, with `margin` texels to spare around them; empty when there are none. With `within`, those
// triangles' corners go there too, three indices of the mesh's vertices each.
std::optional<Rect> TexelsWithin(const MeshRenderer& renderer, int slot, bool secondSet, Vec2 size,
                                 const Bounds& reach, int margin, std::vector<uint32_t>* within = nullptr);

// The triangles of `corners` (indices of the mesh's vertices, three a triangle) as the one submesh of `part`,
// with the positions, normals and texture coordinates that a pass in texture space reads.
void CopyTriangles(const MeshData& mesh, std::span<const uint32_t> corners, Mesh& part);

}  // namespace bauble
