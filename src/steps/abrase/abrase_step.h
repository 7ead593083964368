#pragma once

#include <limits>

#include "platform/base/curve.h"
#include "platform/particles/particle_system.h"
#include "progression/hud/main_window.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "steps/abrase/abrase_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble {

// Grinds the cut nut round. The nut spins on its axis in the slot; while the player holds a finger on the
// scene the grinder comes down onto it, and every vertex farther from the axis than the grinder is pressed
// in to the grinder's distance. Close to the goal the mesh blends into the final ring. The grind is perfect
// when the player stops with the grinder between the ring's radius and 0.004 outside it; on the first level
// the step ends by itself inside that band.
//
// Distances are in world units from the nut's axis, which is its mesh's z: the nut is used at unit scale.
class AbraseStep : public AbstractStep {
public:
    static constexpr float FLOAT_MAX = std::numeric_limits<float>::max();
    // The widths of the perfect band and of the first level's margin inside it.
    static constexpr float PERFECT_BAND = 0.004f;
    static constexpr float FIRST_LEVEL_MARGIN = 0.0009f;

    // Its mesh has the nut meshes' layout, vertex for vertex.
    Ref<Node> finalRing;
    float finalRingWidth = 0.015f;
    // The grinder model is loaded under it; its origin is the bottom of the wheel.
    Ref<Node> abrader;
    // The guide on the nut's near face.
    Ref<Node> marchingAnts;
    Color marchingAntsNormalColor;
    Color marchingAntsHighlightColor;
    // The grinder never comes closer to the axis.
    float minTargetSize = 0;
    // Where the blend into the ring begins.
    float startBlendPosition = 0;
    // Degrees a second about the nut's axis.
    float rotationSpeed = 0;
    float abraserMoveSpeed = 0.02f;
    float abraserGreenMoveSpeed = 0.01f;
    float abraseMoveUpSpeed = 1;
    // The factor of the descent while grinding, over the way from the rest position to the ring.
    Curve speedCurve;
    OptionalAsset<HorizontalScrollMenuConfig> abraserMenuConfig;
    Ref<ParticleSystem> abraseParticle;
    Ref<Node> objectiveWrap;
    Asset<AbraserConfig> abraserConfig;
    // Set by the controller before a retry.
    bool IsRetry = false;

    COPIED_FIELDS(AbstractStep, finalRing, finalRingWidth, abrader, marchingAnts, marchingAntsNormalColor,
                  marchingAntsHighlightColor, minTargetSize, startBlendPosition, rotationSpeed,
                  abraserMoveSpeed, abraserGreenMoveSpeed, abraseMoveUpSpeed, speedCurve, abraserMenuConfig,
                  abraseParticle, objectiveWrap, abraserConfig, IsRetry)

    EStep StepType() const override { return EStep::Abrase; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return isPerfect ? 1.f : 0.f; }
    bool IsPerfect() const { return isPerfect; }
    Routine StartStep() override;

    // The smallest distance that the grinder has reached, and the ring's radius, for those who watch.
    float CurrentOffset() const { return currentOffset; }
    float FinalRingRadius() const { return finalRingRadius; }
    float AbraseProgress() const { return abraseProgress; }
    Ref<AbraseWindow> Window() const { return abraserWindow; }

protected:
    void Start() override;
    void OnDisable() override;
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }

private:
    void Update() override;

    Routine preStartStep();
    Routine chooseAbraser();
    void setAbraser(const std::string& modelRef);
    void updateTarget(float offset);
    void blendWithFinalRing(float offset);
    void updateProgressBar(float cur, float p1, float p2, float p3, float p4);
    // The dirt left at this depth: from stained at the nut's own size to clean 0.0113 inside it.
    void updateDirt(float offset);
    void failed() {}
    void stopSparks();
    void grind();

    Ref<Node> targetTransform;
    Ref<NutObjective> nutObjective;
    Ref<MeshRenderer> meshRenderer;
    Asset<Mesh> mesh;
    std::vector<Vec3> targetVertices, targetNormals;
    std::vector<Vec4> targetTangents;
    std::vector<Vec3> finalRingVertices, finalRingNormals;
    std::vector<Vec4> finalRingTangents;
    std::vector<Vec3> blendStartVertices;
    float reachedOffset = FLOAT_MAX;
    float currentOffset = FLOAT_MAX;
    Asset<Material> finalMaterial;
    bool canRotateTarget = false;
    bool isStarted = false;
    float finalRingRadius = 0;
    Asset<Material> marchingAntsMaterial;
    Ref<MainWindow> mainWindow;
    Ref<AbraseWindow> abraserWindow;
    bool isFailed = false;
    Asset<Mesh> finalRingMesh;
    bool isPerfect = false;
    Vec3 originAbrasePosition;
    Ref<Node> target;
    bool canPlayAbraseParitcle = false;
    float touchTargetOffset = -1;
    bool enableMoveDown = false;
    float abraseProgress = 0;
    Ref<Node> lastAbraser;
    // The nut's bounds before the first press, which the dirt is measured against.
    Bounds startBounds;
};

}  // namespace bauble
