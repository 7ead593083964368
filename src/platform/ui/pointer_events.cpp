/*
 * Turns the pointer's input into hover, press, drag and click calls on nodes, and finds points
 * where a press would reach a given node. Dispatch takes the topmost graphic under the pointer and
 * passes it through hover, press, drag and release in that order. What must last from press to
 * release is kept in `gesture`.
 */
#include "platform/ui/pointer_events.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/raycast.h"

namespace bauble::PointerEvents {
namespace {

// How far a tap may wobble, as a share of the screen's width.
constexpr float DRAG_THRESHOLD = 0.02f;
// PressPoint tries a grid with this many points on each side of the middle.
constexpr int PROBES_PER_SIDE = 4;

// From a press to its release.
struct Gesture {
    Vec2 pressPosition;
    // Null once a drag has taken the press over.
    Ref<Node> pressed;
    // Set at the press already, whether or not a drag follows.
    Ref<Node> dragged;
    bool dragging = false;
    // The topmost node and all its ancestors.
    std::vector<Ref<Node>> hovered;
} gesture;

// Visits the node's listeners that are enabled.
template <class Listener, class Visit>
void forListeners(Ref<Node> node, Visit&& visit) {
    // Checked at each sending, so a node hidden halfway through a gesture hears no more of it.
    if (!node || !node->IsShown()) return;
    node->ForEach<Component>([&](Component& component) {
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && component.IsActiveAndEnabled()) visit(*listener);
    });
}

template <class Listener>
void send(Ref<Node> node, void (Listener::*method)(const PointerEvent&)) {
    const PointerEvent event{Input::PointerPosition(), Input::PointerDelta(), gesture.pressPosition};
    forListeners<Listener>(node, [&](Listener& listener) {
        Faults::Guard("a pointer event", [&] { (listener.*method)(event); });
    });
}

// The node itself or its nearest ancestor that listens.
template <class Listener>
Ref<Node> nearest(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        bool listens = false;
        forListeners<Listener>(node, [&](Listener&) { listens = true; });
        if (listens) return node;
    }
    return nullptr;
}

Ref<Node> topmostAt(Vec2 point) {
    const std::vector<Ref<Graphic>> hits = GraphicsAt(point);
    return hits.empty() ? nullptr : hits.front()->node;
}

void hover(Ref<Node> top) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = top; node; node = node->Parent()) now.push_back(node);
    // The new list is stored before any listener runs. Nodes in both lists hear nothing: going
    // from one button to its neighbour leaves their common parent hovered.
    const std::vector<Ref<Node>> before = std::exchange(gesture.hovered, now);
    for (Ref<Node> node : before) {
        if (std::ranges::count(now, node) == 0) send(node, &HoverListener::OnPointerExit);
    }
    for (Ref<Node> node : now) {
        if (std::ranges::count(before, node) == 0) send(node, &HoverListener::OnPointerEnter);
    }
}

void press(Ref<Node> top) {
    // The two are sought apart, so a button inside a scrolling list can take the press while the
    // list stands ready for the drag.
    gesture.pressed = nearest<PressListener>(top);
    gesture.dragged = nearest<DragListener>(top);
    send(gesture.pressed, &PressListener::OnPointerDown);
    send(gesture.dragged, &DragListener::OnDragPossible);
}

void drag() {
    if (!gesture.dragged || Input::PointerDelta() == Vec2()) return;
    if (!gesture.dragging) {
        // Measured from the press and not from the last frame, so slow movement adds up. On a
        // screen 1000 pixels wide a drag begins at 20.
        const float distance = glm::distance(Input::PointerPosition(), gesture.pressPosition);
        if (distance < DRAG_THRESHOLD * Screen::Size().x) return;
        gesture.dragging = true;
        // A drag that belongs to another node ends the press: the button gets its OnPointerUp now,
        // and no click at release. A node that listens for both stays pressed.
        if (gesture.pressed != gesture.dragged) {
            send(std::exchange(gesture.pressed, nullptr), &PressListener::OnPointerUp);
        }
        send(gesture.dragged, &DragListener::OnBeginDrag);
    }
    send(gesture.dragged, &DragListener::OnDrag);
}

void release(Ref<Node> top) {
    // Decided before OnPointerUp is sent, as a listener may change what lies under the pointer.
    // Letting go over another listener is no click.
    const bool isClick = !Input::PointerCancelled() && nearest<PressListener>(top) == gesture.pressed;
    send(gesture.pressed, &PressListener::OnPointerUp);
    if (isClick) send(gesture.pressed, &PressListener::OnPointerClick);
    if (gesture.dragging) send(gesture.dragged, &DragListener::OnEndDrag);
    // A lifted finger is over nothing, so all that was hovered hears its exit.
    hover(nullptr);
}

// Where PressPoint looks, as shares of a rectangle's size from its middle, nearest first.
std::vector<Vec2> probeOffsets() {
    std::vector<Vec2> offsets;
    for (int y = -PROBES_PER_SIDE; y <= PROBES_PER_SIDE; ++y) {
        for (int x = -PROBES_PER_SIDE; x <= PROBES_PER_SIDE; ++x) {
            // Steps of -4 to 4 divided by 9 give 81 points that reach at most 4/9 from the middle,
            // so none lies on the edge.
            offsets.push_back(Vec2(x, y) / float(2 * PROBES_PER_SIDE + 1));
        }
    }
    // A stable sort keeps equally distant points in row order, so the same one is tried first each
    // time.
    std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return glm::length(offset); });
    return offsets;
}

bool pressReaches(Vec2 point, Ref<Node> node) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
    const Ref<Node> top = topmostAt(point);
    // A control inside the node would take the press for itself.
    return top && top->IsChildOf(node) && nearest<PressListener>(top) == nearest<PressListener>(node);
}

}  // namespace

std::optional<Vec2> PressPoint(Ref<Node> node) {
    const Ref<UiRect> rect = node && node->IsShown() ? node->Get<UiRect>() : nullptr;
    if (!rect) return std::nullopt;
    const Ref<Control> control = node->Get<Control>();
    // A control that would not respond is refused before any point is tried.
    if (control && !(control->IsEnabled() && control->Answers())) return std::nullopt;

    // Comes before the rectangle is read and the points are tested, both of which depend on the
    // layout.
    Canvas::RefreshAll();
    static const std::vector<Vec2> offsets = probeOffsets();
    const Rect area = rect->LocalRect();
    for (Vec2 offset : offsets) {
        const Vec2 point = rect->LocalToScreen(area.Center() + area.Size() * offset);
        if (pressReaches(point, node)) return point;
    }
    return std::nullopt;
}

void Dispatch() {
    // The release is tested too, because the pointer may no longer count as held in the frame that
    // ends the gesture.
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;
    // Replaces all that the last gesture left. It comes before hover, whose events already carry
    // the press position.
    if (Input::PointerPressed()) gesture = {.pressPosition = Input::PointerPosition()};

    const Ref<Node> top = topmostAt(Input::PointerPosition());
    hover(top);
    if (Input::PointerPressed()) press(top);
    // Runs before release, so the last movement arrives ahead of OnEndDrag.
    drag();
    if (Input::PointerReleased()) release(top);
}

}  // namespace bauble::PointerEvents
