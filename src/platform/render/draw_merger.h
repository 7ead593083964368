// Fewer draw calls for many small meshes: their vertices are moved into the world's space and drawn as one
// mesh of the merger's own, in the order in which they would have been drawn one by one.
#pragma once

#include <memory>
#include <span>

#include "platform/render/draw_item.h"

namespace bauble {

class DrawMerger {
public:
    // Meshes with more vertices than this are drawn as they are: moving them costs more than a call.
    static constexpr int MOST_VERTICES = 2048;
    // Depth alone needs only the places, which cost far less to move.
    static constexpr int MOST_DEPTH_VERTICES = 16384;

    // The items in order, with those that share a material that `mergesRuns`, and all its state, made one:
    // opaque ones wherever they stand in their sort order, the others while they follow one another. A glass
    // material's run keeps each mesh's far faces before its near ones.
    DrawList MergeRuns(std::span<const DrawItem* const> items);
    // For depth alone, where neither order nor facing counts: the small items of each material made one.
    DrawList MergeAll(const DrawList& items);
    // Lets the meshes and materials of the items given out so far be used again.
    void Reset() { meshesUsed = materialsUsed = 0; }

private:
    // Appends the item's triangles to the mesh, in the world's space; `face` marks each vertex in the second
    // UV set, or is negative to leave that set as it is.
    static void Append(MeshData& merged, const DrawItem& item, float face);
    static bool CanMerge(const DrawItem& item, int mostVertices);
    static bool CanFollow(const DrawItem& first, const DrawItem& next);
    DrawItem merged(std::span<const DrawItem* const> run);
    MeshData& nextMesh();

    // Kept from frame to frame, so that their GPU buffers are kept too.
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;
    size_t meshesUsed = 0, materialsUsed = 0;
};

}  // namespace bauble
