/*
 * Plays a chain of scale and rotation tweens, once from `Start` and then whenever the countdown is
 * due. `Start` works out the rocks' angles and times, which `swing` only reads, and the chain's
 * end restarts the countdown.
 */
#include "shell/effects/scale_and_swing_effect.h"

#include "shell/effects/cycles.h"

namespace bauble {

void ScaleAndSwingEffect::Start() {
    currentLocalRotate = node->LocalEulerAngles();
    currentLocalScale = node->LocalScale();
    SwingTime = {MaxSwingTime, SECOND_SWING * MaxSwingTime};
    const int axis = static_cast<int>(m_axialDirection);
    // Both rocks begin from the rest angles, and then the chosen axis is replaced, not added to.
    SwingAngle = {currentLocalRotate, currentLocalRotate};
    SwingAngle[0][axis] = MaxSwingAngle;
    SwingAngle[1][axis] = SECOND_SWING * MaxSwingAngle;
    timer = turnTime;
    // Comes last, because the stages copy the rest scale, angles and times as they are built.
    swing();
}

void ScaleAndSwingEffect::Update() {
    if (CycleIsDue(timer, stateLock)) swing();
}

void ScaleAndSwingEffect::swing() {
    const auto scaleTo = [this](float factor, float seconds) {
        return [this, factor, seconds] { return Tween::Scale(node, currentLocalScale * factor, seconds); };
    };
    const auto turnTo = [this](Vec3 angles, float seconds) {
        return [this, angles, seconds] { return Tween::RotateLocal(node, angles, seconds); };
    };
    std::vector<std::function<Tween()>> stages{scaleTo(MaxScale, toMaxScaleTime),
                                               scaleTo(1, backOriginalScaleTime)};
    if (SwingEffect) {
        // For a node at rest at zero, 10 degrees and 0.2 seconds give 10 and -10 in 0.2 each, 7
        // and -7 in 0.14 each, then rest in 0.098.
        stages.insert(
            stages.end(),
            {scaleTo(MaxScale, toMaxScaleTime), turnTo(SwingAngle[0], SwingTime[0]),
             turnTo(-SwingAngle[0], SwingTime[0]), turnTo(SwingAngle[1], SwingTime[1]),
             turnTo(-SwingAngle[1], SwingTime[1]), turnTo(currentLocalRotate, SECOND_SWING * SwingTime[1]),
             scaleTo(1, backOriginalScaleTime)});
    }
    RunInTurn(std::move(stages), [this] {
        stateLock = false;
        timer = turnTime;
    });
}

}  // namespace bauble
