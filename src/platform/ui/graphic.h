#pragma once

#include "platform/base/color.h"
#include "platform/ui/ui_rect.h"

namespace bauble {

class UiMesh;

// Something drawn in a rectangle of a canvas. Its fields are read whenever a frame is drawn, so they can
// simply be assigned. By itself it draws nothing and only catches touches.
class Graphic : public UiElement {
public:
    Color color;
    // Multiplies the whole graphic. It is there for controls, which show their state without touching
    // `color`.
    Color tint;
    bool raycastTarget = true;
    // How far beyond its rectangle the graphic catches touches.
    Vec2 raycastMargin;

    // Adds the graphic's shapes, in its node's space and without `tint`.
    virtual void FillMesh(UiMesh&) {}
    // The size that its content asks for. The height is that for the present width.
    virtual Vec2 PreferredSize() { return {}; }

    COPIED_FIELDS(UiElement, color, tint, raycastTarget, raycastMargin)
};

}  // namespace bauble
