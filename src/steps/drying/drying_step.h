#pragma once

#include "platform/animation/animator.h"
#include "platform/paint/change_counter.h"
#include "platform/paint/paint_hit_between.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "progression/hud/main_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/base_window.h"
#include "steps/spray/spray_rotate.h"

namespace bauble {

// The drying step's window: its progress bar and Done.
class DryingWindow : public BaseWindow {};

// The hair-dryer. While a finger that began on the scene is held, it slides over the "Spray" layer under
// the finger, keeping the offset it had, and blows: its hit component lays an unseen coat where its line
// meets the workpiece, which is how the drying is measured.
class DryingMachine : public Component {
public:
    static constexpr const char* DRYER_SOUND = "pelk_Dryer";

    Ref<ParticleSystem> sprayParticle;
    Ref<PaintHitBetween> hitBetween;
    Ref<PaintSphere> paintSphere;
    // The far end of the line it paints along.
    Ref<Node> hitEnd;
    Ref<Animator> animator;
    // Degrees it leans about its own x at each move; 0 keeps its authored rotation.
    float lookUpOffset = 0;
    OptionalRef<Camera> mainCamera;

    COPIED_FIELDS(Component, sprayParticle, hitBetween, paintSphere, hitEnd, animator, lookUpOffset,
                  mainCamera)

    Ref<Node> Target() const { return target; }
    void SetTarget(Ref<Node> value) { target = value; }
    // Blows over the whole workpiece at once: a sphere this large, and the line's end on the workpiece.
    void CompletePainting(float radius);
    bool IsSpraying() const { return isSpraying; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Update() override;
    void beginSpray(Vec2 pointer);
    void endSpray();
    void moveTo(Vec2 pointer);

    OptionalRef<Node> target;
    bool isSpraying = false;
    Vec3 mouseOffset{0};
    bool canMoveSpray = false;
};

// Dries the dipped ring: the player sweeps the dryer over it as it turns, until enough of it is covered, or
// presses Done once a third is.
class DryingStep : public AbstractStep {
public:
    static constexpr float HIGH_ROTATION_SPEED = 80;
    static constexpr float LOW_ROTATION_SPEED = 30;
    static constexpr float YAW_RANGE = 40;
    static constexpr float COMPLETE_PROGRESS = 0.95f;
    static constexpr float DONE_PROGRESS = 0.3f;
    static constexpr float COMPLETE_RADIUS = 20;

    Ref<Node> targetSlot;
    Ref<DryingMachine> dryingMachine;
    Curve targetYawCurve;
    // The size that the workpiece's largest side is scaled to.
    float referecenceSize = 0.2f;

    COPIED_FIELDS(AbstractStep, targetSlot, dryingMachine, targetYawCurve, referecenceSize)

    EStep StepType() const override { return EStep::Drying; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    Routine StartStep() override;

    // From 0 to 1 of what counts as dry.
    float Progress() const { return progress; }
    float CompleteRatio() const { return complateRatio; }
    bool IsPaintComplete() const { return isPaintComplete; }
    Ref<ChangeCounter> Counter() const { return changeCounter; }
    Ref<DryingWindow> Window() const { return dryingWindow; }

protected:
    void Start() override;
    Ref<Node> GetTargetSlot() const override { return targetSlot; }

private:
    void Update() override;
    void setUpPaintable();

    OptionalRef<Node> target;
    Ref<SprayRotate> sprayRotate;
    Ref<MainWindow> mainWindow;
    bool isStart = false;
    bool isPaintComplete = false;
    Ref<DryingWindow> dryingWindow;
    Ref<ChangeCounter> changeCounter;
    float complateRatio = 0.6f;
    bool canMoveSpray = false;
    float progress = 0;
};

}  // namespace bauble
