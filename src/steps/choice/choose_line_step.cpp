/*
 * Runs the shared item choice with the spoon list and keeps the spoon it shows as the target.
 */
#include "steps/choice/choose_line_step.h"

namespace bauble {

Routine ChooseLineStep::StartStep() {
    co_await RunItemChoice("UI_ChooseSpoonWindow", "CHOOSE A ITEM", lineObjectiveMenuConfig, true);
}

void ChooseLineStep::updateObjective(int id) {
    // An id not in the list gives a null model, for which ReplaceModel returns the current target.
    const LineObjectiveConfig::Item* item = spoonConfig->GetItemById(id);
    target = ReplaceModel(target, item ? item->ModelAsset : nullptr, targetSlot, GameItemType::Spoon, id);
}

}  // namespace bauble
