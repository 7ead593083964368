// Drawing a mesh laid out flat by its texture coordinates, which is how the kit reaches each texel.
#pragma once

#include "platform/render/mesh_renderer.h"

namespace bauble {

// Draws over what `target` holds, with no blending: the triangles that the material in `slot` covers,
// placed by the first UV set or, with `secondSet`, the second. The material's shader must lay them out
// (assets/shaders/paint.vert does) and is given the renderer's place in the world. Before drawing has
// started, nothing happens.
void DrawInTextureSpace(const MeshRenderer& renderer, int slot, bool secondSet, Texture& target,
                        Material& material);

}  // namespace bauble
