#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace bauble {

// Tells a long press from a click on its element. A press held past `durationThreshold` fires `OnLongPress`
// once, two frames later, and the click of its release is swallowed; leaving the element cancels it.
class LongPressOrClickEventTrigger : public Component, public PressListener, public HoverListener {
public:
    float durationThreshold = 1;
    std::function<void()> OnLongPress;
    std::function<void()> OnClick;
    std::function<void()> OnPointDown;
    std::function<void()> OnPointUp;

    COPIED_FIELDS(Component, durationThreshold)

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void Update() override;

private:
    // Frames from the threshold to the long press.
    static constexpr int FIRE_DELAY_FRAMES = 3;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    // Outlasts the release, which comes before its click, so that a long press never also clicks.
    bool swallowClick = false;
    double timePressStarted = 0;
    int _fixInterval = 0;
};

}  // namespace bauble
