// How the pointer reaches the interface. A component listens by deriving from the listeners that it needs. An
// event starts at the topmost graphic under the pointer and goes to the nearest node, that one or an
// ancestor, that has an enabled listener for it.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace bauble {

// Points and the movement in this frame are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

// The node that takes a press also gets its release and its click.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is let go, or as soon as another node takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, if the pointer was let go over this node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

// Unlike the others, these go to every listening ancestor. A finger cannot hover: it enters with its press
// and exits with its release.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

class DragListener {
public:
    // At the press, whichever node takes that.
    virtual void OnDragPossible(const PointerEvent&) {}
    // Once the pointer has moved further than a tap wobbles.
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In that frame and each later one in which it moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

namespace PointerEvents {

// A screen point at which a press reaches this node, as near its middle as can be. Nothing when the node is
// hidden, covered, off screen or a control that is not interactable.
std::optional<Vec2> PressPoint(Ref<Node> node);

// For the loop.
void Dispatch();

}  // namespace PointerEvents
}  // namespace bauble
