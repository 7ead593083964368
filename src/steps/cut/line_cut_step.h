// The spoon cut: the spoon slides slowly under the saw, with a guide line on it that turns green while it
// stands where the cut should go. The player's press stops it there and holding drives the saw through; the
// spoon's pre-made cut shows the frame of how far it had slid, and the cut-off part drops away. A stop
// outside the tolerance shows the cut's fail window.
#pragma once

#include "platform/paint/projector.h"
#include "progression/hud/main_window.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/cut/cut_window.h"
#include "steps/cut/line_cutter.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble {

class LineCutStep : public AbstractStep {
public:
    Ref<LineCutter> cutter;
    // The guide, at the place of the correct cut; it travels with the spoon.
    Ref<Projector> correctLineProjector;
    // The line under the saw's blade.
    Ref<Projector> cutterLineProjector;
    OptionalAsset<HorizontalScrollMenuConfig> cutterMenuConfig;
    Asset<SawConfig> sawConfig;
    // The carrier that slides the spoon.
    Ref<Node> objectiveWrap;
    // The carrier's world positions at the start of its slide, at the correct cut and at the end.
    Vec3 objectiveMoveStartPosition;
    Vec3 objectiveCutPosition;
    Vec3 objectiveMoveEndPosition;
    float correntPositionRange = 0.01f;
    // World units a second along -z.
    float moveSpeed = 0.01f;
    // The slide, in world units, for one unit of the spoon's animation time.
    float distanceToTime = 0.18f;
    // The animation time before any slide, and that of an exact cut.
    float aspStartTime = 0;
    float correctASPTime = 0;
    Asset<LineCutParticleColorConfig> lineCutParticleColorConfig;

    // Read once the routine has ended.
    bool isPerfect = false;

    COPIED_FIELDS(AbstractStep, cutter, correctLineProjector, cutterLineProjector, cutterMenuConfig,
                  sawConfig, objectiveWrap, objectiveMoveStartPosition, objectiveCutPosition,
                  objectiveMoveEndPosition, correntPositionRange, moveSpeed, distanceToTime, aspStartTime,
                  correctASPTime, lineCutParticleColorConfig, isPerfect)

    EStep StepType() const override { return EStep::CutLine; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return isPerfect ? 1.f : 0.f; }
    bool IsPerfect() const { return isPerfect; }
    Routine StartStep() override;

    void chooseCutter();
    void InitParticleEffect();
    // Whether the carrier stands within the tolerance of the cut; sets isPerfect.
    bool checkCutPositionCorrect();
    void changeCutlinePorjector(bool correct);
    // Whether the carrier has slid past the cut; no caller needs it.
    bool isCutMore() const;
    bool IsStepFinished() const { return isStepFinished; }
    bool IsSliding() const { return enableMoveObjective; }

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }
    void OnDisable() override;

private:
    void Update() override;
    void onStepBegin();
    void onStepEnd();
    void moveObjective();
    void touchDown();
    void touchUp();
    void onCutAction(LineCutterStatus status);
    void onCutProcessAction(float value);
    void doCut();
    void updateRightSideObjective(float time);

    bool enableCut = false;
    bool enableMoveObjective = false;
    bool isStepFinished = false;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<CutWindow> cutWindow;
    OptionalRef<LineObjective> lineObjective;
    OptionalRef<Node> target;
    OptionalRef<Node> cutlineProjectorOldParent;
};

}  // namespace bauble
