#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace bauble {

Asset<Mesh> MeshRenderer::OwnMesh() {
    if (!mesh || mesh != ownMesh) mesh = ownMesh = mesh ? MakeAsset<Mesh>(*mesh) : MakeAsset<Mesh>();
    return mesh;
}

Asset<Material> MeshRenderer::OwnMaterial(int slot) {
    Asset<Material>& material = materials.at(slot);
    if (!owns(material)) {
        material = MakeAsset<Material>(*material);
        std::erase_if(ownMaterials, [&](const auto& own) { return std::ranges::count(materials, own) == 0; });
        ownMaterials.push_back(material);
    }
    return material;
}

void MeshRenderer::SetMaterial(Asset<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(node->LocalToWorld());
}

void MeshRenderer::Submit(const Camera&, DrawList& list) {
    if (mesh) SubmitMesh(*mesh, list);
}

void MeshRenderer::SubmitMesh(const Mesh& shape, DrawList& list) const {
    DrawItem item{.mesh = &shape, .matrix = node->LocalToWorld(), .sortOrder = sortOrder, .scissor = scissor};
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        if (!materials[slot] || materials[slot]->DrawsNothing()) continue;
        const bool isOverlay = slot >= shape.SubmeshCount();
        const int end = isOverlay ? shape.SubmeshCount() : slot + 1;
        item.material = materials[slot].Get();
        item.castsShadow = castsShadow && !isOverlay;
        item.shadowMesh = &shape == mesh.Get() ? shadowMesh.Get() : nullptr;
        for (item.submesh = isOverlay ? 0 : slot; item.submesh < end; ++item.submesh) list.push_back(item);
    }
}

void MeshRenderer::OnCopied(const Component& original) {
    const auto& source = static_cast<const MeshRenderer&>(original);
    if (mesh && mesh == source.ownMesh) OwnMesh();
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        if (source.owns(materials[slot])) OwnMaterial(slot);
    }
}

bool MeshRenderer::owns(const Asset<Material>& material) const {
    return std::ranges::count(ownMaterials, material) > 0;
}

}  // namespace bauble
