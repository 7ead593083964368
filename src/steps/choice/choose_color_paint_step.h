#pragma once

#include "steps/framework/abstract_step.h"

namespace bauble {

// The paint choice of the ring: the player sprays it or dips it in marble, and that step runs.
class ChooseColorPaintStep : public AbstractStep {
public:
    Ref<AbstractStep> sprayColorStep;
    Ref<AbstractStep> marbleStep;
    Ref<Node> targetSlot;
    OptionalRef<Node> target;

    COPIED_FIELDS(AbstractStep, sprayColorStep, marbleStep, targetSlot, target)

    EStep StepType() const override { return EStep::ChooseColorPaint; }
    // Puts the workpiece into the slot at once.
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;
    bool IsIgnoreStep() const override { return true; }

    // Each runs its step on the workpiece, between the analytics of its start and its end.
    Routine startSprayStep();
    Routine startMarbleStep();

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }

private:
    Routine runPaintStep(Ref<AbstractStep> step, std::string name);

    float score = 0;
};

}  // namespace bauble
