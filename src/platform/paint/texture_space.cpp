#include "platform/paint/texture_space.h"

#include "platform/backend/gpu.h"

namespace bauble {

void DrawInTextureSpace(const MeshRenderer& renderer, int slot, bool secondSet, Texture& target,
                        Material& material) {
    if (!Gpu::IsStarted() || !renderer.mesh) return;
    const Mesh& mesh = *renderer.mesh;
    material.blend = Blend::Opaque;
    material.cull = Cull::None;
    material.depthTest = false;
    material.depthWrite = false;
    secondSet ? material.EnableKeyword("SECOND_UV") : material.DisableKeyword("SECOND_UV");

    Gpu::BeginTexturePass(target, {});
    // As MeshRenderer draws them: a slot beyond the submeshes redraws the whole mesh.
    const bool isOverlay = slot >= mesh.SubmeshCount();
    DrawItem item{.mesh = &mesh, .material = &material, .matrix = renderer.node->LocalToWorld()};
    for (item.submesh = isOverlay ? 0 : slot; item.submesh < (isOverlay ? mesh.SubmeshCount() : slot + 1);
         ++item.submesh) {
        Gpu::Draw(item);
    }
}

}  // namespace bauble
