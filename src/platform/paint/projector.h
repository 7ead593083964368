#pragma once

#include "platform/render/drawable.h"

namespace bauble {

// Casts its material onto the surfaces of the meshes in its view, looking along its node's z, for every
// camera that sees those meshes. Meshes on `ignoreLayers` are left bare. The material's shader finds the
// place in the projector's view through projector.glsl (projector.frag casts a texture, marching_ants.frag a
// dashed line); it is drawn as a further material of each mesh, so it should blend and write no depth.
class Projector : public Drawable {
public:
    Asset<Material> material;
    LayerMask ignoreLayers;
    bool orthographic = false;
    // From the bottom edge to the top, in degrees.
    float fieldOfView = 30;
    // Width over height.
    float aspectRatio = 1;
    // Half the height that an orthographic projector covers.
    float orthographicSize = 0.5f;
    float nearClipPlane = 0.01f;
    float farClipPlane = 1;

    // From the world to the projector's clip space, where its view spans -1..1 along each axis.
    Mat4 WorldToProjector() const;
    // Whether any of the box, given in the world, may lie in its view.
    bool MayReach(const Bounds& box) const;
    // The box on the camera's target, in pixels, that holds all of its view; none when the view reaches
    // behind the camera.
    std::optional<Rect> ScreenBox(const Camera& camera) const;

    bool IsSeenBy(const Camera&) const override { return true; }
    void Submit(const Camera& camera, DrawList& list) override;

    COPIED_FIELDS(Drawable, material, ignoreLayers, orthographic, fieldOfView, aspectRatio, orthographicSize,
                  nearClipPlane, farClipPlane)

private:
    // The material as drawn in this frame, with the projector's place.
    Material drawn;
};

}  // namespace bauble
