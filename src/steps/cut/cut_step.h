// The nut's two saw cuts: the nut slides under the saw, the player taps when its mark is under the blade and
// holds the finger down to saw through; the nut turns round and the second cut takes off its other end.
// Both must be perfect; a miss shows the cut's fail window and ends the step.
#pragma once

#include "platform/paint/projector.h"
#include "progression/hud/main_window.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/cut/cut_window.h"
#include "steps/cut/cuttable.h"
#include "steps/cut/cutter.h"
#include "steps/framework/abstract_step.h"
#include "steps/items/item_lists.h"

namespace bauble {

// What an order may say of its cut. The cut goes by its carrier's measures instead.
struct CutParam {
    float LeftOffset = 0;
    float RightOffset = 0;
    float ErrorRange = 0;
};

// A level data asset that no live flow reads: the nuts and the cut of a nut level.
struct ObjectiveConfig {
    static constexpr const char* KEY = "ObjectiveConfig";

    std::vector<NutItem> nut;
    CutParam Cut;
};

class CutStep : public AbstractStep {
public:
    Ref<bauble::Cutter> cutter;
    Ref<bauble::Cuttable> cuttable;
    // Casts the moving dashes of the cut line onto the nut.
    Ref<Projector> marchingAntsProjector;
    OptionalAsset<HorizontalScrollMenuConfig> cutterMenuConfig;
    Asset<SawConfig> sawConfig;
    Ref<Node> objectiveWrap;
    Asset<FireShootColorConfig> fireShootColorConfig;
    OptionalRef<Node> cutterPos;
    // The sparks' controller; found in the scene when it is not given.
    OptionalRef<Node> ParticleObj;

    int sawId = 0;
    // Read once the routine has ended.
    bool isPerfect = true;

    COPIED_FIELDS(AbstractStep, cutter, cuttable, marchingAntsProjector, cutterMenuConfig, sawConfig,
                  objectiveWrap, fireShootColorConfig, cutterPos, ParticleObj, sawId, isPerfect)

    EStep StepType() const override { return EStep::Cut; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return isPerfect ? 1 : 0; }
    bool IsPerfect() const { return isPerfect; }
    Routine StartStep() override;

    void chooseCutter();
    void InitShootEffects();
    void onCutProgressChanged(float value);
    // Whether the cut line keeps off the nut.
    void isIgnoreDecelMarchingAnts(bool ignore);
    // The cut's fail window, until its button is pressed.
    Routine retry();
    // 2 when perfect, else by which side of the blade the mark lay.
    int getCutPreciseLevel(float distance) const;
    // The copy of the nut as it was handed over, kept inactive.
    OptionalRef<Node> ClonedTarget() const { return clonedTarget; }

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }

private:
    void Update() override;
    // The dashes turn green with the mark while a tap would be perfect.
    void tintCutLine();

    OptionalRef<NutObjective> nutObjective;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<CutWindow> cutWindow;
    bool isCutting = false;
    OptionalRef<Node> clonedTarget;
    bool isStarted = false;
    OptionalRef<Node> target;
    Color cutLineColor;
};

}  // namespace bauble
