#include "steps/decoration/decoration_wiindow.h"

#include "platform/physics/collider.h"
#include "steps/decoration/decoration_step.h"
#include "steps/decoration/part_control.h"

namespace bauble {

void DecorationWiindow::Awake() {
    BaseWindow::Awake();
    partControlUI->node->SetActive(false);
    pinch->SetActive(false);
}

void DecorationWiindow::Undo() {
    if (!step || !step->Target()) return;
    // Every charm carries a box; the ring has none.
    for (Ref<BoxCollider> box : step->Target()->GetAllInChildren<BoxCollider>(Search::All))
        box->node->Destroy();
    // The handle goes with the charm it was round.
    if (PartControl::Instance) PartControl::Instance->Deselect();
}

}  // namespace bauble
