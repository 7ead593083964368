/*
 * Counts down to a pulse, then plays it as a chain of scale tweens whose end releases `stateLock`
 * and restarts the timer.
 */
#include "shell/effects/obj_scale_effect.h"

#include "shell/effects/cycles.h"

namespace bauble {

void ObjScaleEffect::Start() {
    timer = CyclingTime;
    currentScale = node->LocalScale();
}

void ObjScaleEffect::Update() {
    if (CycleIsDue(timer, stateLock)) pulse();
}

void ObjScaleEffect::pulse() {
    // Factors apply to the scale stored at the start, not the present one, so pulses do not add
    // up: from 2, a `maxScale` of 1.2 gives 2.4 and a `minScale` of 0.9 then gives 1.8.
    const auto scaleTo = [this](float factor, float seconds) {
        return [this, factor, seconds] { return Tween::Scale(node, currentScale * factor, seconds); };
    };
    std::vector<std::function<Tween()>> stages{scaleTo(maxScale, toMaxStateTime),
                                               scaleTo(minScale, toMinStateTime),
                                               scaleTo(1, toOriginalStateTime)};
    if (theSecondScale) {
        stages.push_back(scaleTo(bulingScale, tobulingStateTime));
        stages.push_back(scaleTo(1, toSecondOriginalStateTime));
    }
    RunInTurn(std::move(stages), [this] {
        stateLock = false;
        timer = CyclingTime;
    });
}

}  // namespace bauble
