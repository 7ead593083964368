#pragma once

#include <vector>

#include "platform/paint/paint_hit_between.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "steps/items/item_lists.h"

namespace bauble {

// The spray can. While a finger that began on the scene is held, the can slides over the "Spray" layer's
// surface under it, keeping the offset it had from the finger, points away from the camera, and sprays: its
// hit component paints where its line meets the workpiece, through the can's three spheres. It stays above
// the controls that it is told to keep clear of, at rest and as it follows the finger.
class Spray : public Component {
public:
    static constexpr const char* SPRAY_SOUND = "spray_paint_loop";

    // Its second material shows the paint.
    Ref<MeshRenderer> sprayMeshRenderer;
    Ref<ParticleSystem> sprayParticle;
    // The main camera when empty.
    OptionalRef<Camera> mainCamera;
    Ref<PaintSphere> colorPaintSphere;
    Ref<PaintSphere> emissionPaintSphere;
    Ref<PaintSphere> paintParam2Sphere;
    Ref<PaintHitBetween> hitBetween;
    // Degrees the can leans about its own x.
    float lookUpOffset = 0;

    COPIED_FIELDS(Component, sprayMeshRenderer, sprayParticle, mainCamera, colorPaintSphere,
                  emissionPaintSphere, paintParam2Sphere, hitBetween, lookUpOffset)

    // The paint in the can: its look, its mist and what the three spheres lay down.
    void updateSpray(SprayItem* item);
    void updateSprayPosition(Vec3 mousePosition);
    void beginSpray(Vec3 mousePosition);
    void endSpray();
    // The controls under which the can never goes, whichever the screen's shape.
    void KeepClearOf(std::vector<Ref<Node>> controls) { keptClearOf = std::move(controls); }
    // The box of the can on the screen, in pixels.
    Rect OnScreen() const;

    const SprayItem* SprayData() const { return sprayData; }
    void SetSprayData(SprayItem* item) { sprayData = item; }
    bool IsSpraying() const { return isSpraying; }
    Vec3 MouseOffset() const { return mouseOffset; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    Ref<Camera> camera() const;
    // Slides the can to the pane's point under that point of the screen, pointing away from the camera.
    void placeAt(Vec2 screen);
    // Lifts the can over any control that it has come down onto.
    void keepClear();

    SprayItem* sprayData = nullptr;
    bool isSpraying = false;
    // From the finger to the can's place on the screen.
    Vec3 mouseOffset{0};
    bool canMoveSpray = false;
    std::vector<Ref<Node>> keptClearOf;
    // The last box on the screen, and the view and the parts' places that it was found for.
    mutable Rect screenBox{};
    mutable std::vector<Mat4> screenBoxPlaces;
};

}  // namespace bauble
