#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace bauble {

// What buttons, toggles, sliders and text fields share. A control is pressed through any graphic that is a
// raycast target on its node or below it. One that does not move should cover the face, which
// could otherwise sink away from under the finger.
class Control : public Component, public PressListener, public HoverListener {
public:
    // Moves down by `sinkDepth` canvas units while the control is pressed. Without a face, the node's own
    // graphics darken instead.
    OptionalRef<Node> face;
    float sinkDepth = 10;
    // Whether the node and all below it are drawn grey while the control is not interactable. Set it
    // before SetInteractable.
    bool greysOut = true;

    COPIED_FIELDS(Component, face, sinkDepth, greysOut, interactable, sunk)

    // A control that is not interactable still catches presses, and does nothing with them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, like every canvas group above it.
    bool Answers() const;
    // Held down with the pointer over it.
    bool IsPressed() const { return held && hovered && Answers(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void showPress();
    void showGrey();

    bool interactable = true;
    bool held = false;
    bool hovered = false;
    // Whether the control looks pressed at present.
    bool sunk = false;
};

}  // namespace bauble
