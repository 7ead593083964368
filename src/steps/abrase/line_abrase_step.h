// The spoon grind: the top of the cut spoon is ground down to a marked height. While the player holds a
// finger on the scene the grinder comes down, swinging sideways, and each new depth moves the spoon's
// pre-made grind on in proportion. The grind is perfect when the player presses done with the lowest height
// reached inside the green band round the mark, the band in which the guide shows green; a wrong height shows
// the grind's fail window. Heights are world heights.
#pragma once

#include <limits>

#include "platform/animation/mesh_sequence_player.h"
#include "platform/base/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/abrase/abrase_window.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble {

class LineAbraseStep : public AbstractStep {
public:
    static constexpr float FLOAT_MAX = std::numeric_limits<float>::max();

    // The grinder model is loaded under it; its origin is the bottom of the wheel.
    Ref<Node> abraser;
    // Its parent is steered by the side motion.
    Ref<ParticleSystem> abraseParticle;
    // The grinder's z offset over one swing from 0 to 1.
    Curve abraserMoveCurve;
    // The factor of the descent over the depth from the top (0) to the lowest height (1).
    Curve abraserMoveDonwSpeedCurve;
    OptionalAsset<HorizontalScrollMenuConfig> abraserMenuConfig;
    Ref<Node> objectiveWrap;
    float abraserMoveSpeed = 0.02f;
    float abraseMoveUpSpeed = 0.03f;
    Asset<AbraserConfig> abraserConfig;
    // Below the spoon's top: the mark, the width of the band round it, and the deepest the grinder goes.
    float correctOffset = 0;
    float correntPositionRange = 0;
    float maxMoveOffset = 0;
    Ref<Node> correctCutlineProjector;
    // Depth for one unit of the spoon's animation time.
    float distanceToTime = 0.18f;
    // The animation time of the exact result.
    float correctASPTime = 0;
    // Set by the controller before a retry.
    bool IsRetry = false;

    COPIED_FIELDS(AbstractStep, abraser, abraseParticle, abraserMoveCurve, abraserMoveDonwSpeedCurve,
                  abraserMenuConfig, objectiveWrap, abraserMoveSpeed, abraseMoveUpSpeed, abraserConfig,
                  correctOffset, correntPositionRange, maxMoveOffset, correctCutlineProjector, distanceToTime,
                  correctASPTime, IsRetry)

    EStep StepType() const override { return EStep::LineAbrase; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return isPerfect ? 1.f : 0.f; }
    bool IsPerfect() const { return isPerfect; }
    Routine StartStep() override;

    void convertOffsetToWorld();
    void prepareCut();
    void chooseAbraser();
    void SwitchAbraser(const std::string& modelKey);
    bool checkAbrasePositionCorrect(float y);
    void changeCutlinePorjector(bool correct);

    // The heights that the grind is measured by, and how far it has come, for those who watch.
    float TopHeight() const { return touchYAxisValue; }
    float CorrectHeight() const { return correctYAxisValue; }
    float ReachedHeight() const { return reachedPosition; }
    float AbraseProgress() const { return abraseProgress; }
    OptionalRef<AbraseWindow> Window() const { return abraserWindow; }

protected:
    void Start() override;
    void OnDisable() override;
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }

private:
    void Update() override;
    void onStepBegin();
    void onStepEnd();
    void updateMesh(float y);
    void updateProgressBar(float cur, float p1, float p2, float p3, float p4);
    void holdSideMotion();
    void stopGrinding();

    float touchYAxisValue = 0;
    float minYAxisValue = 0;
    float correctYAxisValue = 0;
    float aspStartTime = 0;
    bool isPerfect = false;
    Vec3 originAbrasePosition;
    OptionalRef<Node> lastAbraserModel;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<AbraseWindow> abraserWindow;
    OptionalRef<MeshSequencePlayer> asPlayer;
    bool isStarted = false;
    Tween sideMotion;
    bool sideMotionHeld = true;
    bool isFailed = false;
    OptionalRef<Node> target;
    float abraseProgress = 0;
    bool enableMoveDown = false;
    float reachedPosition = FLOAT_MAX;
    OptionalRef<Node> sparksParent;
    Vec3 sparksPlace;
    Asset<Material> guideMaterial;
};

}  // namespace bauble
