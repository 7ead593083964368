#pragma once

#include "progression/hud/main_window.h"
#include "steps/decoration/decoration_wiindow.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

// The player sticks charms onto the ring from a menu, then slides, sizes, turns and removes them; a drag on
// empty space turns the ring. The charms stay on the ring.
class DecorationStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "DecorationStep";
    static constexpr float HAND_OVER_SECONDS = 0.5f;
    // Degrees for each unit of "Mouse X".
    static constexpr float TURN_SPEED = 5;

    Ref<Node> objectiveWrap;
    Asset<HorizontalScrollMenuConfig> menuConfig;
    // Where a new charm starts, under the wrap, before it drops.
    Vec3 partStartPosition{};

    COPIED_FIELDS(AbstractStep, objectiveWrap, menuConfig, partStartPosition)

    EStep StepType() const override { return EStep::Decoration; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    Routine StartStep() override;

    // Makes the charm "part" + id and drops it, unless one is selected.
    Routine CreatPart(int id);

protected:
    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }
    void Update() override;

private:
    void onMenuSelected(int id);

    OptionalRef<MainWindow> mainWindow;
    OptionalRef<DecorationWiindow> decorationWiindow;
    bool showPinch = false;
    OptionalRef<Node> target;
    bool canRotate = false;
};

}  // namespace bauble
