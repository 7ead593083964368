/*
 * The pointer callbacks record the press, and `Update` turns it into a long press by polling the
 * time and then counting frames. `swallowClick` carries the outcome over to `OnPointerClick`.
 */
#include "shell/effects/long_press_or_click_event_trigger.h"

#include <algorithm>

#include "platform/base/time.h"

namespace bauble {

void LongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    timePressStarted = Time::Now();
    isPointerDown = true;
    longPressTriggered = false;
    swallowClick = false;
    if (OnPointDown) OnPointDown();
}

void LongPressOrClickEventTrigger::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    // A release within the countdown drops the long press, yet its click stays swallowed.
    longPressTriggered = false;
    if (OnPointUp) OnPointUp();
}

void LongPressOrClickEventTrigger::OnPointerExit(const PointerEvent&) {
    isPointerDown = false;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    if (!swallowClick && OnClick) OnClick();
    swallowClick = false;
}

void LongPressOrClickEventTrigger::Update() {
    if (isPointerDown && !longPressTriggered && Time::Now() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        swallowClick = true;
        _fixInterval = FIRE_DELAY_FRAMES;
    }
    // The frame that crosses the threshold already counts: 3 becomes 2 there, then 1, then 0,
    // which fires.
    if (!longPressTriggered || _fixInterval == 0) return;
    _fixInterval = std::max(0, _fixInterval - 1);
    if (_fixInterval == 0 && OnLongPress) OnLongPress();
}

}  // namespace bauble
