// Fewer draw calls for many small meshes: their vertices are moved into the world's space and drawn as one
// mesh of the merger's own, in the order in which they would have been drawn one by one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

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
    // Lets the materials of the items given out so far be used again, and the meshes that no pass of the
    // last few has drawn. A merged mesh is kept while the same items stand in the same places, so that what
    // does not move is neither merged nor uploaded again.
    void Reset();

    // Of the passes since a merged mesh was last given out, how many pass before it may be used again.
    static constexpr uint64_t KEPT_PASSES = 8;

private:
    struct Kept {
        std::unique_ptr<Mesh> mesh;
        uint64_t lastPass = 0;
        // Given out again in a later pass than the one that made it.
        bool isReused = false;
    };
    // Meshes no longer kept beyond this many are let go.
    static constexpr size_t MOST_SPARE = 4;

    // Appends the item's triangles to the mesh, in the world's space; `face` marks each vertex in the second
    // UV set, or is negative to leave that set as it is.
    static void Append(MeshData& merged, const DrawItem& item, float face);
    static bool CanMerge(const DrawItem& item, int mostVertices);
    static bool CanFollow(const DrawItem& first, const DrawItem& next);
    DrawItem merged(std::span<const DrawItem* const> run);
    // The mesh that `run` makes, merged `kind` by kind; null when it must be made, into `made`'s data.
    const Mesh* keptMesh(std::span<const DrawItem* const> run, char kind, Mesh*& made);

    // By what they were made of: the kind, and each item's mesh, part and place.
    std::unordered_map<std::string, Kept> kept;
    // Meshes no longer kept, whose GPU buffers serve again.
    std::vector<std::unique_ptr<Mesh>> spare;
    std::vector<std::unique_ptr<Material>> materials;
    size_t materialsUsed = 0;
    uint64_t pass = 0;
};

}  // namespace bauble
