#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Fades and switches the graphics and controls on its node and below, together with the groups above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Off, controls still catch touches but do not answer them.
    bool interactable = true;
    // Off, touches pass through.
    bool blocksRaycasts = true;
    // Drawn without colour.
    bool greyed = false;

    // Whether every enabled group on the node and above it is interactable.
    static bool AllowsInteraction(Ref<Node> node);

    COPIED_FIELDS(Component, alpha, interactable, blocksRaycasts, greyed)
};

}  // namespace bauble
