/*
 * Passes a click on as an event, but only while the control and its groups allow it.
 */
#pragma once

#include "platform/ui/control.h"

namespace bauble {

class Button : public Control {
public:
    Event<> onClick;

    COPIED_FIELDS(Control, onClick)

    void OnPointerClick(const PointerEvent&) override {
        if (Answers()) onClick.Raise();
    }
};

}  // namespace bauble
