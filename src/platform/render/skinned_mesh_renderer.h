#pragma once

#include "platform/render/mesh_renderer.h"

namespace bauble {

// Draws its mesh bent by bones and blend shapes, worked out on the CPU when either has changed.
//
// A vertex moves with its bones: from the mesh's space by the bone's bind pose into the bone's, then with the
// bone to where it stands now, and back into this renderer's space. A vertex whose bones are missing or out
// of range stays where the blend shapes put it. Without `bones` the mesh only takes its blend shapes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // By the indices in the mesh's bone weights; their number is that of the mesh's bind poses.
    std::vector<Ref<Node>> bones;
    // Where the skeleton hangs from; only read by content.
    OptionalRef<Node> rootBone;

    // 0 (the base shape) to 100 (the target); an index beyond the mesh's shapes is ignored and reads as 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // Writes the shape as it is drawn now, in this renderer's space, into `into`: its streams and submeshes,
    // without bones or blend shapes, so that it draws the same with a plain renderer.
    void BakeMesh(Mesh& into);

    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(MeshRenderer, bones, rootBone, weights)

private:
    // Brings `deformed` up to date; false when the mesh needs no deforming.
    bool deform();

    std::vector<float> weights;
    Mesh deformed;
    // What `deformed` was made from.
    std::vector<Mat4> madeWith;
    std::vector<float> madeWithWeights;
    std::vector<Mat4> skinScratch;
    std::vector<char> boundScratch;
    const Mesh* madeFrom = nullptr;
    uint64_t madeFromVersion = 0;
};

}  // namespace bauble
