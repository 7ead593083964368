// Drawing a mesh laid out flat by its texture coordinates, which is how the kit reaches each texel.
#pragma once

#include "platform/render/mesh_renderer.h"

namespace bauble {

// Draws over what `target` holds, with no blending: the triangles that the material in `slot` covers,
// placed by the first UV set or, with `secondSet`, the second, and only within `scissor` (in texels) when
// given. The material's shader must lay them out (assets/shaders/paint.vert does) and is given the
// renderer's place in the world. Before drawing has started, nothing happens.
void DrawInTextureSpace(const MeshRenderer& renderer, int slot, bool secondSet, Texture& target,
                        Material& material, std::optional<Rect> scissor = std::nullopt);

// The texels of a texture of that size that hold the triangles of `slot` which lie partly inside `reach`, in
// the world, with `margin` texels to spare around them; empty when there are none.
std::optional<Rect> TexelsWithin(const MeshRenderer& renderer, int slot, bool secondSet, Vec2 size,
                                 const Bounds& reach, int margin);

}  // namespace bauble
