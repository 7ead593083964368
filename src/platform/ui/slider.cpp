/*
 * Turns a pointer position into a share of the track and that into a bounded value, which it shows
 * through the anchors of the fill and the handle. Presses, drags and range changes all pass
 * through SetValue.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/ui_rect.h"

namespace bauble {

void Slider::SetValue(float newValue) {
    // In this order, not-a-number gives the lower bound.
    const float clamped = std::max(minValue, std::min(newValue, maxValue));
    const bool changed = clamped != value;
    value = clamped;
    // Shown before the event, so listeners find the slider up to date.
    showValue();
    if (changed) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps again: 8 under new bounds of 0 and 5 becomes 5 and raises the event.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Answers()) return;
    const Ref<UiRect> moved = handle ? handle : fill;
    // Anchors are shares of the parent, so the parent of the moved piece is the track.
    const Ref<UiRect> track = UiRect::Of(moved ? moved->node->Parent() : node);
    if (const std::optional<Vec2> point = track->ScreenToLocal(event.position)) {
        const Rect area = track->LocalRect();
        SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, point->x)));
    }
}

void Slider::OnEnable() {
    Control::OnEnable();
    showValue();
}

void Slider::showValue() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace bauble
