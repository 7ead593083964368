#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace bauble {

// One draw call. The mesh and the material must last until the camera has drawn.
struct DrawItem {
    static constexpr int ALL_INDICES = -1;

    const Mesh* mesh = nullptr;
    int submesh = 0;
    // A part of the submesh's indices.
    int firstIndex = 0;
    int indexCount = ALL_INDICES;
    const Material* material = nullptr;
    // Stands in for the material's main texture.
    const Texture* texture = nullptr;
    // From the mesh to the world.
    Mat4 matrix{1};
    // Items go by this first, then by their material's queue, then by distance, then as they were submitted.
    int sortOrder = 0;
    // In pixels of the camera's target, from the bottom left.
    std::optional<Rect> scissor;
    bool castsShadow = false;
    // What the shadow map draws instead of the mesh, when set: a coarser mesh with the same submeshes.
    const Mesh* shadowMesh = nullptr;
};

using DrawList = std::vector<DrawItem>;

}  // namespace bauble
