/*
 * Climbs from a node to the top of its tree and stops at the first enabled group that refuses.
 */
#include "platform/ui/canvas_group.h"

namespace bauble {

bool CanvasGroup::AllowsInteraction(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        Ref<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace bauble
