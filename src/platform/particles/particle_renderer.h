// The two ways to show the ParticleSystem of the same node.
#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/graphic.h"

namespace bauble {

// In the world, facing the camera, in one draw call.
class ParticleRenderer : public Drawable {
public:
    Asset<Material> material;

    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(Drawable, material)

private:
    Mesh mesh;
};

// In a window, where it is ordered, masked and faded like any other graphic.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    // Without one, particles are plain squares.
    OptionalAsset<Texture> texture;

    void FillMesh(UiMesh& mesh) override;

    COPIED_FIELDS(Graphic, texture)
};

}  // namespace bauble
