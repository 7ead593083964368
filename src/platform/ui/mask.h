#pragma once

#include "platform/ui/ui_rect.h"

namespace bauble {

// Confines the graphics below its node to its rectangle, for the eye and for touches. A graphic on the node
// itself is left whole. Where masks nest, only the innermost rounded one keeps its corners. Beside an Image
// that fills horizontally or vertically, it shows only the part that the image's fill covers, so that the
// fill reveals what lies below.
class Mask : public UiElement {
public:
    // Half the shorter side or more makes a circle or a pill.
    float cornerRadius = 0;

    COPIED_FIELDS(UiElement, cornerRadius)

    // What it lets show, in its node's space.
    Rect ShownRect() const;
};

}  // namespace bauble
