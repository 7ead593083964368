/*
 * Turns a mesh and its materials into draw items for a camera. Submit chooses between the full and
 * the coarse mesh by size on the picture, and SubmitMesh then lists one item for each submesh a
 * material draws. Meshes and materials are shared until OwnMesh or OwnMaterial puts a private copy
 * in place, and OnCopied keeps two renderers from sharing such a copy.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include "platform/render/camera.h"

namespace bauble {

Asset<Mesh> MeshRenderer::OwnMesh() {
    // Assigning another mesh to `mesh` after the first call makes the next call copy that one.
    // With no mesh at all, an empty one is made.
    if (!mesh || mesh != ownMesh) mesh = ownMesh = mesh ? MakeAsset<Mesh>(*mesh) : MakeAsset<Mesh>();
    return mesh;
}

Asset<Material> MeshRenderer::OwnMaterial(int slot) {
    Asset<Material>& material = materials.at(slot);
    if (!owns(material)) {
        material = MakeAsset<Material>(*material);
        // Runs after the slot has changed, so the list lets go of copies that no slot holds any
        // more.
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

void MeshRenderer::Submit(const Camera& camera, DrawList& list) {
    if (!mesh) return;
    const Mesh* coarse = coarseMesh.Get();
    const bool isSmall = coarse && coarseBelow > 0 && pixelsPerUnit(camera) < coarseBelow;
    SubmitMesh(isSmall ? *coarse : *mesh, list, coarse);
}

float MeshRenderer::pixelsPerUnit(const Camera& camera) const {
    const Mat4 matrix = node->LocalToWorld();
    // Only the node's y axis counts for the scale. An orthographic size of 5 on a picture 960
    // pixels high, at scale 1, gives 960 / 10 = 96 pixels.
    const float scale = glm::length(Vec3(matrix[1]));
    const float height = camera.PixelSize().y;
    if (camera.orthographic) return height * scale / (2 * camera.orthographicSize);
    const Vec3 middle(matrix * Vec4(mesh->GetBounds().Center(), 1));
    const float distance = glm::dot(middle - camera.node->Position(), camera.node->Forward());
    // A middle level with or behind the camera has no usable distance; infinity is never below
    // `coarseBelow`, so the full mesh is drawn.
    if (distance <= 0) return std::numeric_limits<float>::infinity();
    return height * scale / (2 * std::tan(Radians(camera.fieldOfView) / 2) * distance);
}

void MeshRenderer::SubmitMesh(const Mesh& shape, DrawList& list, const Mesh* shadow) const {
    DrawItem item{.mesh = &shape, .matrix = node->LocalToWorld(), .sortOrder = sortOrder, .scissor = scissor};
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        if (!materials[slot] || materials[slot]->DrawsNothing()) continue;
        // With two submeshes and three materials, slots 0 and 1 draw their own submesh, and slot 2
        // draws both again without casting a shadow.
        const bool isOverlay = slot >= shape.SubmeshCount();
        const int end = isOverlay ? shape.SubmeshCount() : slot + 1;
        item.material = materials[slot].Get();
        item.castsShadow = castsShadow && !isOverlay;
        item.shadowMesh = shadow;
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
