#pragma once

#include "platform/paint/change_counter.h"
#include "platform/particles/particle_system.h"
#include "progression/hud/main_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/spray/spray.h"
#include "steps/spray/spray_rotate.h"
#include "steps/spray/spray_window.h"

namespace bauble {

// Spray paints the ring. The player picks a paint and holds a finger on the scene: the can follows it and
// paints the colour, glow and finish of an overlay material on the turning ring. Paint whose finish has blue
// leaves gold glitter, which sparkles only where that paint lies. Clear wipes the paint; Done ends the step.
// The paint stays on the workpiece for the later steps and the photo.
class SprayColorStep : public AbstractStep {
public:
    // The paint groups of the overlay's three textures.
    static constexpr int COLOR_GROUP = 5;
    static constexpr int EMISSION_GROUP = 10;
    static constexpr int PARAMS_GROUP = 20;
    static constexpr float HIGH_ROTATION_SPEED = 80;
    static constexpr float LOW_ROTATION_SPEED = 30;
    // The turntable's yaw input for a can straight across the ring, on either side.
    static constexpr float YAW_RANGE = 40;

    Ref<Spray> spray;
    Asset<SprayConfig> sprayConfig;
    Asset<HorizontalScrollMenuConfig> sprayMenuConfig;
    Ref<Node> objectiveWrap;
    Curve targetYawCurve;
    float referecenceHeight = 1;
    Asset<Material> sprayMaterial;
    Ref<ParticleSystem> goldParticle;

    COPIED_FIELDS(AbstractStep, spray, sprayConfig, sprayMenuConfig, objectiveWrap, targetYawCurve,
                  referecenceHeight, sprayMaterial, goldParticle)

    EStep StepType() const override { return EStep::Spray; }
    // Prepares the workpiece for paint and frames it, before the step's camera is live.
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 1; }
    Routine StartStep() override;

    void OnColorButtonClicked(int id);
    void SwitchSprayColor(int id);
    // Copies where glittery paint lies into the glitter's mask.
    void updateGoldParticleMask();

    Ref<SprayWindow> Window() const { return sprayWindow; }
    Ref<ChangeCounter> Counter() const { return changeCounter; }
    Ref<PaintableTexture> ColorTexture() const { return colorPaintableTexture; }
    Ref<PaintableTexture> ParamsTexture() const { return materialParamsPaintableTexture1; }
    Ref<PaintableTexture> EmissionTexture() const { return emissionColorPaintableTexture; }
    Asset<Texture> GlitterMask() const { return glodParticleMaskTexture; }
    int ColorButtonClickCount() const { return colorButtonClickCount; }

protected:
    void Start() override;
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }

private:
    void Update() override;
    Routine showColorMenu();
    void onMenuSelected(int id);
    void clearPaint();
    // A live paintable texture is wiped when its node is put away, as the step's scene is once the step
    // ends: so the paint is handed to the overlay material as plain textures, which stay with the ring, its
    // copies and its photo.
    void keepPaint();
    // Moves the slot along the camera's line until the workpiece fills `referecenceHeight` of the view.
    void frame(const Bounds& bounds);

    Ref<MainWindow> mainWindow;
    Ref<SprayWindow> sprayWindow;
    Ref<SprayRotate> sprayRotate;
    Ref<PaintableTexture> colorPaintableTexture;
    Ref<PaintableTexture> materialParamsPaintableTexture1;
    Ref<PaintableTexture> emissionColorPaintableTexture;
    Asset<Texture> glodParticleMaskTexture;
    Ref<ChangeCounter> changeCounter;
    bool isStart = false;
    OptionalRef<Node> target;
    int colorButtonClickCount = 0;
    bool canMoveSpray = false;
};

}  // namespace bauble
