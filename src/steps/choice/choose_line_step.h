#pragma once

#include "steps/choice/item_choice_step.h"
#include "steps/items/item_lists.h"

namespace bauble {

// The spoon choice, which opens the spoon ring: the chosen spoon, a copy of its model, becomes the workpiece.
class ChooseLineStep : public ItemChoiceStep {
public:
    Ref<Node> targetSlot;
    Asset<LineObjectiveConfig> spoonConfig;
    Asset<HorizontalScrollMenuConfig> lineObjectiveMenuConfig;
    // The spoon that the day asks for, and the one chosen; no code writes either.
    int desiredObjectiveId = 0;
    OptionalRef<Node> target;
    int selectedObjectiveId = 0;

    COPIED_FIELDS(ItemChoiceStep, targetSlot, spoonConfig, lineObjectiveMenuConfig, desiredObjectiveId,
                  target, selectedObjectiveId)

    EStep StepType() const override { return EStep::ChooseLineObjective; }
    // Leaves the spoon where it is.
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return desiredObjectiveId == selectedObjectiveId ? 1.f : 0.f; }
    Routine StartStep() override;

    // Shows that spoon in the slot, in place of the last.
    void updateObjective(int id);

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }
    void ShowItem(int id) override { updateObjective(id); }
};

}  // namespace bauble
