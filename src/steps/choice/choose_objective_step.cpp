/*
 * Runs the shared item choice with the nut list and keeps target and nutObjective in step.
 */
#include "steps/choice/choose_objective_step.h"

namespace bauble {

void ChooseObjectiveStep::SetTarget(Ref<Node> value) {
    target = value;
    nutObjective = value->Get<NutObjective>();
}

Routine ChooseObjectiveStep::StartStep() {
    co_await RunItemChoice("UI_ChooseObjectiveWindow", "CHOOSE A NUT", nutMenuConfig, false);
}

void ChooseObjectiveStep::onTargetSelected(int id) {
    const NutItem* item = nutConfig->GetItemById(id);
    const Ref<Node> shown =
        ReplaceModel(target, item ? item->ModelAsset : nullptr, targetSlot, GameItemType::Nut, id);
    // SetTarget reads the new node's NutObjective, so it is skipped for null and for a nut that
    // was kept.
    if (shown && shown != target) SetTarget(shown);
}

}  // namespace bauble
