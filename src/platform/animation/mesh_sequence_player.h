// Pre-made vertex animations: a run of whole shapes of one mesh, shown by time.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace bauble {

// The frames of a vertex animation, evenly spaced over normalized time: the first at 0, the last at 1. A long
// sequence of large meshes may instead say how many frames it has and how to make one; a player then makes
// only the frames that it shows, when it reaches them, so that the sequence costs nothing while unseen.
struct MeshSequence {
    std::vector<Asset<Mesh>> frames;
    // Used when `frames` is empty. The same index must always make the same mesh.
    int madeCount = 0;
    std::function<Asset<Mesh>(int index)> make;

    int Count() const { return frames.empty() && make ? madeCount : static_cast<int>(frames.size()); }
};

// Shows its sequence at a normalized time on the MeshRenderer of its own node, which it gives a mesh of its
// own. Between two frames of the same layout it blends their vertices, normals and tangents, so that a
// sequence of few frames still moves smoothly; frames of different layouts are shown whole, the nearer one.
// A copy shows the same time as the original.
class MeshSequencePlayer : public Component {
public:
    Asset<MeshSequence> sequence;

    COPIED_FIELDS(Component, sequence, normalizedTime)

    float NormalizedTime() const { return normalizedTime; }
    // Clamped to 0..1; the shape changes at once, on an inactive node too.
    void SetNormalizedTime(float time);
    int FrameCount() const { return sequence ? sequence->Count() : 0; }
    // The frame nearest the time.
    int CurrentFrame() const;

protected:
    void Awake() override;

private:
    struct MadeFrame {
        Asset<MeshSequence> of;
        int index = -1;
        Asset<Mesh> mesh;
    };

    void show();
    // The sequence's frame; a made one is kept while it is one of the two last shown.
    const Mesh& frame(int index, int keep);

    float normalizedTime = 0;
    std::array<MadeFrame, 2> made;
};

}  // namespace bauble
