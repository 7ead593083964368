#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Every `CyclingTime` seconds its node pulses: up to `maxScale` times its scale at the start, down to
// `minScale` times, back, and with `theSecondScale` once more up to `bulingScale` times and back. The next
// countdown begins when a pulse has ended.
class ObjScaleEffect : public Component {
public:
    // A UI element's scale is its node's, so both kinds read the same.
    enum class ScaleEffectType { rectTransform, transform };

    ScaleEffectType scaleEffectType = ScaleEffectType::rectTransform;
    float CyclingTime = 0;
    float maxScale = 0;
    float minScale = 0;
    float toMaxStateTime = 0;
    float toMinStateTime = 0;
    float toOriginalStateTime = 0;
    bool theSecondScale = false;
    float bulingScale = 0;
    float tobulingStateTime = 0;
    float toSecondOriginalStateTime = 0;

    COPIED_FIELDS(Component, scaleEffectType, CyclingTime, maxScale, minScale, toMaxStateTime, toMinStateTime,
                  toOriginalStateTime, theSecondScale, bulingScale, tobulingStateTime,
                  toSecondOriginalStateTime)

protected:
    void Start() override;

private:
    void Update() override;
    void pulse();

    float timer = 0;
    // While a pulse runs.
    bool stateLock = false;
    Vec3 currentScale;
};

}  // namespace bauble
