#pragma once

#include "platform/render/drawable.h"

namespace bauble {

// Draws a mesh at its node.
class MeshRenderer : public Drawable {
public:
    // Both are shared with whoever else holds them: to change them for this renderer alone, use OwnMesh and
    // OwnMaterial. There is one material for each submesh, and each further one draws the whole mesh again.
    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;
    // Only materials that write depth cast a full shadow; glass casts a faint one.
    bool castsShadow = true;
    // A coarser version of the mesh, in one submesh, that casts its shadow in its place: the shadow map is
    // far coarser than the screen. It must lie within the mesh, or the mesh would be shadowed by it.
    OptionalAsset<Mesh> shadowMesh;

    // The first call puts a private copy in the place of the shared one. A copy of the node gets its own.
    Asset<Mesh> OwnMesh();
    // Throws for a slot that does not exist.
    Asset<Material> OwnMaterial(int slot = 0);
    // Puts the material in the first slot and leaves the others.
    void SetMaterial(Asset<Material> material);

    // The box around the mesh in the world.
    Bounds WorldBounds() const;

    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(Drawable, mesh, materials, castsShadow, shadowMesh)

protected:
    void OnCopied(const Component& original) override;
    // Draws another mesh than `mesh` with this renderer's materials.
    void SubmitMesh(const Mesh& shape, DrawList& list) const;

private:
    bool owns(const Asset<Material>& material) const;

    Asset<Mesh> ownMesh;
    std::vector<Asset<Material>> ownMaterials;
};

}  // namespace bauble
