#pragma once

#include "platform/ui/control.h"

namespace bauble {

class UiRect;

// A value between two bounds, shown from left to right. As a mere display it is not interactable and does not
// grey out.
class Slider : public Control, public DragListener {
public:
    // The slider sets their horizontal anchors: the fill spans its parent up to the value, and the handle
    // sits at the value.
    OptionalRef<UiRect> fill;
    OptionalRef<UiRect> handle;
    Event<float> onValueChanged;

    COPIED_FIELDS(Control, fill, handle, onValueChanged, value, minValue, maxValue)

    float Value() const { return value; }
    // Clamped to the bounds.
    void SetValue(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void showValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace bauble
