// Pre-made vertex animations: a run of whole shapes of one mesh, shown by time.
#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace bauble {

// The frames of a vertex animation, evenly spaced over normalized time: the first at 0, the last at 1.
struct MeshSequence {
    std::vector<Asset<Mesh>> frames;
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
    int FrameCount() const { return sequence ? static_cast<int>(sequence->frames.size()) : 0; }
    // The frame nearest the time.
    int CurrentFrame() const;

protected:
    void Awake() override;

private:
    void show();

    float normalizedTime = 0;
};

}  // namespace bauble
