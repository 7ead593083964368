/*
 * Turns both legs with a single tween, starting from the angles that Start records, so Start must
 * run before a clamp.
 */
#include "steps/assembly/tweezer.h"

#include "platform/tweens/tween.h"

namespace bauble {

void Tweezer::Start() {
    leftLegOriginAngle = leftLeg->LocalEulerAngles();
    rightLeftOriginAngle = rightLeg->LocalEulerAngles();
}

Routine Tweezer::clamp(float direction) {
    const Ref<Node> left = leftLeg, right = rightLeg;
    const Vec3 leftFrom = leftLegOriginAngle, rightFrom = rightLeftOriginAngle;
    // The legs turn opposite ways: closing with angle 8 adds 8 to the left x and takes 8 from the
    // right.
    const Vec3 leftTo = leftFrom + Vec3(angle * direction, 0, 0);
    const Vec3 rightTo = rightFrom - Vec3(angle * direction, 0, 0);
    const auto turn = [left, right, leftFrom, rightFrom, leftTo, rightTo](float v) {
        left->SetLocalEulerAngles(Lerp(leftFrom, leftTo, Clamp01(v)));
        right->SetLocalEulerAngles(Lerp(rightFrom, rightTo, Clamp01(v)));
    };
    co_await Tween::Value(node, 0, 1, SECONDS, turn);
}

}  // namespace bauble
