#include "platform/ui/control.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace bauble {
namespace {

constexpr Color GREYED_TINT{0.66f, 0.62f, 0.7f};

// A control further down keeps its own look.
void TintTree(Ref<Node> node, Color tint) {
    node->ForEach<Graphic>([&](Graphic& graphic) { graphic.tint = tint; });
    for (Ref<Node> child : node->Children()) {
        if (!child->Get<Control>()) TintTree(child, tint);
    }
}

}  // namespace

void Control::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    placeFace();
    tintGraphics();
}

bool Control::Answers() const { return interactable && CanvasGroup::AllowsInteraction(node); }

void Control::OnPointerDown(const PointerEvent&) {
    held = true;
    placeFace();
}

void Control::OnPointerUp(const PointerEvent&) {
    held = false;
    placeFace();
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    placeFace();
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
    placeFace();
}

// The control may be the copy of a pressed one, or have got graphics since it was switched.
void Control::OnEnable() {
    placeFace();
    tintGraphics();
}

void Control::OnDisable() {
    held = hovered = false;
    placeFace();
}

void Control::placeFace() {
    if (!face || sunk == IsPressed()) return;
    sunk = !sunk;
    face->SetLocalPosition(face->LocalPosition() + UP * (sunk ? -sinkDepth : sinkDepth));
}

void Control::tintGraphics() { TintTree(node, interactable || !greysOut ? WHITE : GREYED_TINT); }

}  // namespace bauble
