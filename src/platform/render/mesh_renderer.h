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
    // A coarser version of the mesh with the same submeshes, lying within it, or the mesh would be shadowed
    // by it. It casts the shadow in the mesh's place, for the shadow map is far coarser than the screen, and
    // is drawn in its place where a unit of the mesh's space shows smaller than `coarseBelow` pixels.
    OptionalAsset<Mesh> coarseMesh;
    float coarseBelow = 0;

    // The first call puts a private copy in the place of the shared one. A copy of the node gets its own.
    Asset<Mesh> OwnMesh();
    // Throws for a slot that does not exist.
    Asset<Material> OwnMaterial(int slot = 0);
    // Puts the material in the first slot and leaves the others.
    void SetMaterial(Asset<Material> material);

    // The box around the mesh in the world.
    Bounds WorldBounds() const;

    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(Drawable, mesh, materials, castsShadow, coarseMesh, coarseBelow)

protected:
    void OnCopied(const Component& original) override;
    // Draws another mesh than `mesh` with this renderer's materials.
    void SubmitMesh(const Mesh& shape, DrawList& list, const Mesh* shadow = nullptr) const;

private:
    bool owns(const Asset<Material>& material) const;
    // How many pixels a unit of the mesh's space covers on the camera's picture, at the mesh's middle.
    float pixelsPerUnit(const Camera& camera) const;

    Asset<Mesh> ownMesh;
    std::vector<Asset<Material>> ownMaterials;
};

}  // namespace bauble
