#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace bauble {

// Passes the pointer's presses, clicks and drags on its interface element on as events. A drag's phase is 0
// as it begins, 1 while it moves and 2 as it ends.
class ComUiDragOperationControl : public Component, public PressListener, public DragListener {
public:
    Event<int, const PointerEvent&> DragEvent;
    Event<const PointerEvent&> ClickEvent;
    // True for a press, false for a release.
    Event<bool, const PointerEvent&> PressEvent;
    // When the last press held on the element is let go.
    Event<> NoPressEvent;

    // How many presses are held on the element.
    int TouchCount() const { return m_touchNum; }

    void OnBeginDrag(const PointerEvent& data) override { DragEvent.Raise(0, data); }
    void OnDrag(const PointerEvent& data) override { DragEvent.Raise(1, data); }
    void OnEndDrag(const PointerEvent& data) override { DragEvent.Raise(2, data); }
    void OnPointerClick(const PointerEvent& data) override { ClickEvent.Raise(data); }
    void OnPointerDown(const PointerEvent& data) override;
    // A release without a press before it still tells that none is held.
    void OnPointerUp(const PointerEvent& data) override;

    COPIED_FIELDS(Component, DragEvent, ClickEvent, PressEvent, NoPressEvent)

private:
    int m_touchNum = 0;
};

}  // namespace bauble
