#pragma once

#include <memory>

#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/framework/abstract_step.h"
#include "steps/items/item_lists.h"

namespace bauble {

class MainWindow;

// The bottle choice of the glass necklace: the chosen bottle's model goes into the glass workpiece that the
// level holds, and hands it the looks of its glass.
class ChooseBottleStep : public AbstractStep {
public:
    Asset<BottleConfig> bottleConfig;
    Asset<HorizontalScrollMenuConfig> bottleMenuConfig;
    // Where the workpiece goes.
    Ref<Node> targetWrap;
    // The glass workpiece, with its JewelObjective.
    OptionalRef<Node> target;

    COPIED_FIELDS(AbstractStep, bottleConfig, bottleMenuConfig, targetWrap, target)

    EStep StepType() const override { return EStep::ChooseBottle; }
    // Puts the workpiece into the slot at once.
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;

    // Puts a new copy of that bottle into the workpiece in place of its model.
    void updateObjective(int id);

protected:
    Ref<Node> GetTargetSlot() const override { return targetWrap; }

private:
    struct Choice {
        bool isSelected = false;
        bool isDone = false;
        Ref<MainWindow> hud;
    };

    void onSelected(const std::shared_ptr<Choice>& choice, int id);

    float score = 0;
};

}  // namespace bauble
