/*
 * Deforms a mesh on the CPU and submits the result in place of the original. Submit and BakeMesh
 * both go through deform, which gathers the bone matrices, compares them and the other inputs with
 * those of the last run, and rebuilds `deformed` only on a difference. Blend shapes are added
 * first, then bones move the outcome. When there is nothing to deform, the plain renderer's path
 * is taken.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace bauble {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(weights) ? weights[index] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || !mesh || index >= mesh->BlendShapeCount()) return;
    // The list grows only as far as the highest index set; reading past its end gives 0.
    if (index >= std::ssize(weights)) weights.resize(index + 1, 0.f);
    weights[index] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& into) {
    const Mesh& shape = deform() ? deformed : (mesh ? *mesh : deformed);
    // The copy is complete before `into` is touched, so `into` may be the very mesh being read.
    MeshData baked = shape.Data();
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    baked.blendShapes.clear();
    into.Edit() = std::move(baked);
    into.RecalculateBounds();
}

void SkinnedMeshRenderer::Submit(const Camera& camera, DrawList& list) {
    if (!mesh) return;
    if (deform()) {
        // No shadow mesh is passed: the coarse mesh does not follow the bones, so the deformed one
        // casts its own shadow.
        SubmitMesh(deformed, list);
    } else {
        MeshRenderer::Submit(camera, list);
    }
}

bool SkinnedMeshRenderer::deform() {
    if (!mesh) return false;
    const MeshData& source = mesh->Data();
    const int vertexCount = mesh->VertexCount();
    const bool skinned = !bones.empty() && std::ssize(source.boneWeights) == vertexCount;
    const bool shaped = std::ranges::any_of(weights, [](float weight) { return weight != 0.f; });
    if (!skinned && !shaped) return false;

    // The matrix of each bone from the mesh's space at binding to this renderer's space now.
    // Kept between frames, so that a still skeleton costs no allocation.
    std::vector<Mat4>& skin = skinScratch;
    std::vector<char>& bound = boundScratch;
    skin.clear();
    bound.clear();
    if (skinned) {
        // Cancels the node's own matrix, which SubmitMesh puts on the item and which would
        // otherwise count twice.
        const Mat4 toLocal = glm::inverse(node->LocalToWorld());
        skin.reserve(bones.size());
        for (int i = 0; i < std::ssize(bones); ++i) {
            bound.push_back(bones[i] && i < std::ssize(source.bindPoses));
            // A bone that is missing or has no bind pose still takes a place, so that the indices
            // in the bone weights keep matching.
            skin.push_back(bound.back() ? toLocal * bones[i]->LocalToWorld() * source.bindPoses[i] : Mat4(0));
        }
    }
    // The address alone would miss an edit to the same mesh, which the version shows.
    if (madeFrom == mesh.Get() && madeFromVersion == mesh->Version() && madeWith == skin &&
        madeWithWeights == weights) {
        return true;
    }
    madeFrom = mesh.Get();
    madeFromVersion = mesh->Version();
    madeWith = skin;
    madeWithWeights = weights;

    MeshData& out = deformed.Edit();
    // Starts again from the base shape, or the offsets would pile up from one run to the next.
    out = source;
    for (int shape = 0; shape < std::min<int>(std::ssize(weights), mesh->BlendShapeCount()); ++shape) {
        const float weight = weights[shape] / 100.f;
        if (weight == 0.f) continue;
        const BlendShape& target = source.blendShapes[shape];
        const auto add = [&](auto& stream, const std::vector<Vec3>& deltas) {
            // The shorter list decides, so an empty stream or empty offsets add nothing.
            const int count = std::min<int>(std::ssize(stream), std::ssize(deltas));
            for (int v = 0; v < count; ++v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(stream[v])>, Vec4>) {
                    // The w of a tangent is a sign, not a length, and stays as it is.
                    stream[v] += Vec4(deltas[v] * weight, 0);
                } else {
                    stream[v] += deltas[v] * weight;
                }
            }
        };
        add(out.vertices, target.deltaVertices);
        add(out.normals, target.deltaNormals);
        add(out.tangents, target.deltaTangents);
    }
    if (skinned) {
        for (int v = 0; v < vertexCount; ++v) {
            const BoneWeight& influence = source.boneWeights[v];
            Mat4 blend(0);
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                const int bone = influence.bones[k];
                const float weight = influence.weights[k];
                if (weight <= 0.f || bone < 0 || bone >= std::ssize(skin) || !bound[bone]) continue;
                blend += skin[bone] * weight;
                total += weight;
            }
            if (total <= 0.f) continue;
            // Makes up for skipped bones: weights 0.5 and 0.3 with a third of 0.2 missing total
            // 0.8 and become 0.625 and 0.375. Undivided, the vertex would be drawn towards the
            // origin.
            blend /= total;
            out.vertices[v] = Vec3(blend * Vec4(out.vertices[v], 1));
            // Directions take the turn without the bone's movement, and normalizing takes out its
            // scale.
            const glm::mat3 turn(blend);
            if (v < std::ssize(out.normals)) out.normals[v] = Normalized(turn * out.normals[v]);
            if (v < std::ssize(out.tangents)) {
                out.tangents[v] = Vec4(Normalized(turn * Vec3(out.tangents[v])), out.tangents[v].w);
            }
        }
    }
    out.boneWeights.clear();
    out.bindPoses.clear();
    out.blendShapes.clear();
    deformed.RecalculateBounds();
    return true;
}

}  // namespace bauble
