#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace bauble {

class UiRect;

// Lets the pointer drag and fling `content` inside its parent, the viewport, which as a rule has a mask and a
// raycast target. Along an axis on which the content fits, it rests where its pivot puts it in the viewport.
class ScrollView : public Component, public DragListener {
public:
    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = true;

    COPIED_FIELDS(Component, content, horizontal, vertical)

    // On each axis, 0 shows the content's left or bottom end and 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Scrolls no further than it takes to show this descendant of the content.
    void Reveal(Ref<UiRect> item);
    // Canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(); }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Ref<UiRect> viewport() const;
    // The anchored positions between which the content may rest.
    Rect restRange() const;
    void moveTo(Vec2 position);
    void coast(float seconds);

    bool dragging = false;
    Vec2 grabPoint;
    Vec2 grabbedPosition;
    Vec2 lastPosition;
    Vec2 velocity;
};

}  // namespace bauble
