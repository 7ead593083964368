#pragma once

#include "platform/ui/ui_rect.h"

namespace bauble {

// Confines the graphics below its node to its rectangle, for the eye and for touches. A graphic on the node
// itself is left whole. Where masks nest, only the innermost rounded one keeps its corners.
class Mask : public UiElement {
public:
    // Half the shorter side or more makes a circle or a pill.
    float cornerRadius = 0;

    COPIED_FIELDS(UiElement, cornerRadius)
};

}  // namespace bauble
