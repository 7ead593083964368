#pragma once

#include "steps/choice/item_choice_step.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble {

// The nut choice, which opens the nut ring: the chosen nut, a copy of its model, becomes the workpiece.
class ChooseObjectiveStep : public ItemChoiceStep {
public:
    // Where the nut shows.
    Ref<Node> targetSlot;
    Asset<NutConfig> nutConfig;
    Asset<HorizontalScrollMenuConfig> nutMenuConfig;
    OptionalRef<NutObjective> nutObjective;
    bool isPerfect = false;
    // The nut shown now.
    OptionalRef<Node> target;

    COPIED_FIELDS(ItemChoiceStep, targetSlot, nutConfig, nutMenuConfig, nutObjective, isPerfect, target)

    EStep StepType() const override { return EStep::ChooseObjective; }
    // Leaves the nut where it is.
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 1; }
    Routine StartStep() override;
    bool IsIgnoreStep() const override { return true; }

    // Shows that nut in the slot, in place of the last.
    void onTargetSelected(int id);

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }
    void ShowItem(int id) override { onTargetSelected(id); }
};

}  // namespace bauble
