/*
 * Turns a normalized time into a shape on the node's own mesh. Both waking and setting the time
 * lead to show(), which finds the two frames around the time, gets them through frame() and writes
 * either their blend or the nearer one. Made frames are kept in two slots, enough for the pair
 * that is being blended.
 */
#include "platform/animation/mesh_sequence_player.h"

#include <algorithm>
#include <cmath>

namespace bauble {
namespace {

// Compares counts only. Equal counts are what lets BlendFrames index both frames with one index.
bool SameLayout(const MeshData& a, const MeshData& b) {
    return a.vertices.size() == b.vertices.size() && a.normals.size() == b.normals.size() &&
           a.tangents.size() == b.tangents.size();
}

template <class T>
void BlendFrames(std::vector<T>& into, const std::vector<T>& from, const std::vector<T>& to, float share) {
    into.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) into[i] = from[i] + (to[i] - from[i]) * share;
}

}  // namespace

void MeshSequencePlayer::SetNormalizedTime(float time) {
    normalizedTime = std::clamp(time, 0.f, 1.f);
    show();
}

int MeshSequencePlayer::CurrentFrame() const {
    const int count = FrameCount();
    if (count == 0) return -1;
    // Rounds to the nearest: with 5 frames, a time of 0.6 is place 2.4 and gives frame 2, while
    // 0.7 is 2.8 and gives 3.
    return static_cast<int>(std::lround(normalizedTime * float(count - 1)));
}

void MeshSequencePlayer::Awake() { show(); }

void MeshSequencePlayer::show() {
    const int count = FrameCount();
    const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
    if (count == 0 || !renderer) return;
    const float place = normalizedTime * float(count - 1);
    // With 5 frames and a time of 0.6, place is 2.4, so the frames are 2 and 3 and share is 0.4.
    // At time 1 both are the last frame.
    const int first = std::min(static_cast<int>(place), count - 1);
    const int second = std::min(first + 1, count - 1);
    const float share = place - float(first);
    // Each call names the other frame as the one to keep, as making the second must not replace
    // the mesh that `from` refers to. With a share of 0 the second is not asked for, and so not
    // made.
    const MeshData& from = frame(first, second).Data();
    const MeshData& to = share > 0 ? frame(second, first).Data() : from;

    const Asset<Mesh> own = renderer->OwnMesh();
    const bool blends = SameLayout(from, to) && share > 0;
    const MeshData& whole = blends || share < 0.5f ? from : to;
    // The streams that do not move are taken only when the layout changes.
    if (!SameLayout(own->Data(), whole) || own->Data().submeshes != whole.submeshes) {
        own->Edit() = whole;
    }
    MeshData& data = own->Edit();
    if (blends) {
        BlendFrames(data.vertices, from.vertices, to.vertices, share);
        BlendFrames(data.normals, from.normals, to.normals, share);
        for (Vec3& normal : data.normals) {
            // A blend of two unit normals is shorter than 1. A zero normal is left as it is, since
            // it cannot be normalized.
            if (glm::dot(normal, normal) > 0) normal = glm::normalize(normal);
        }
        BlendFrames(data.tangents, from.tangents, to.tangents, share);
    } else {
        data.vertices = whole.vertices;
        data.normals = whole.normals;
        data.tangents = whole.tangents;
    }
}

const Mesh& MeshSequencePlayer::frame(int index, int keep) {
    if (!sequence->frames.empty()) return *sequence->frames[size_t(index)];
    for (const MadeFrame& kept : made) {
        if (kept.of == sequence && kept.index == index) return *kept.mesh;
    }
    // Going from frames 2 and 3 to 3 and 4, frame 3 is found above and 4 takes the slot that held
    // 2.
    MadeFrame& spare = made[0].of == sequence && made[0].index == keep ? made[1] : made[0];
    spare = {sequence, index, sequence->make(index)};
    return *spare.mesh;
}

}  // namespace bauble
