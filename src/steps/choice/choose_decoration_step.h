#pragma once

#include "steps/framework/abstract_step.h"

namespace bauble {

// The finishing choice of the ring: the player sets a gem in a holder or decorates the ring, and that step
// runs.
class ChooseDecorationStep : public AbstractStep {
public:
    Ref<Node> targetSlot;
    Ref<AbstractStep> d3dDecorationStep;
    Ref<AbstractStep> placeHolderStep;
    OptionalRef<Node> target;

    COPIED_FIELDS(AbstractStep, targetSlot, d3dDecorationStep, placeHolderStep, target)

    EStep StepType() const override { return EStep::ChooseDecoration; }
    // The workpiece glides into the slot.
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;

    Routine startDecorationStep() { return RunSubStepOf(d3dDecorationStep); }
    Routine startPlaceHolderStep() { return RunSubStepOf(placeHolderStep); }

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }

private:
    Routine RunSubStepOf(Ref<AbstractStep> step);

    float score = 0;
};

}  // namespace bauble
