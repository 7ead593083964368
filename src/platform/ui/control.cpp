/*
 * Pointer calls only record whether the control is held and hovered; showPress then compares that
 * with the look it has now and changes it on a difference. Repeated calls are therefore harmless,
 * and each sinking is matched by one rise.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace bauble {
namespace {

constexpr Color PRESSED_TINT{0.86f, 0.84f, 0.9f};

}  // namespace

void Control::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    showPress();
    showGrey();
}

bool Control::Answers() const { return interactable && CanvasGroup::AllowsInteraction(node); }

void Control::OnPointerDown(const PointerEvent&) {
    held = true;
    showPress();
}

void Control::OnPointerUp(const PointerEvent&) {
    held = false;
    showPress();
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    showPress();
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
    showPress();
}

// The control may be the copy of a pressed one.
void Control::OnEnable() { showPress(); }

void Control::OnDisable() {
    // Both are cleared first, so that showPress finds the control released and lifts the face.
    held = hovered = false;
    showPress();
}

void Control::showPress() {
    if (sunk == IsPressed()) return;
    sunk = !sunk;
    if (face) {
        // Relative to where the face is now, so other moves made during a press are kept: with a
        // depth of 10, y goes from 50 to 40 and back. The depth must not change in between.
        face->SetLocalPosition(face->LocalPosition() + UP * (sunk ? -sinkDepth : sinkDepth));
    } else {
        // A release sets plain white, whatever tint the graphics had before.
        node->ForEach<Graphic>([this](Graphic& graphic) { graphic.tint = sunk ? PRESSED_TINT : WHITE; });
    }
}

void Control::showGrey() {
    const bool greyed = greysOut && !interactable;
    // A group is added only when there is something to grey; one that exists has its flag
    // overwritten either way.
    if (greyed || node->Get<CanvasGroup>()) node->GetOrAdd<CanvasGroup>()->greyed = greyed;
}

}  // namespace bauble
