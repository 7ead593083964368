/*
 * Pulses the cell of the next claimable day in a routine, one second up to 1.1 times its size and
 * one second back, until a claim settles it.
 */
#include "progression/daily/daily_reward_item.h"

#include "platform/tweens/tween.h"

namespace bauble {
namespace {

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

void DailyRewardItem::PlayAnim() {
    // Ends an earlier pulse, so that two routines do not scale the same node.
    anim.Stop();
    anim = StartRoutine(pulse());
}

void DailyRewardItem::ListenClaimEvent(bool claimed) {
    if (!claimed) return;
    // The routine stops first so that it starts no further tween; then the running one is
    // cancelled, or it would compete with the settling tween.
    anim.Stop();
    Tween::CancelAll(node);
    Tween::Scale(node, initScale, SETTLE_SECONDS);
}

Routine DailyRewardItem::pulse() {
    initScale = node->LocalScale();
    while (true) {
        Tween::Scale(node, initScale * PULSE_SCALE, PULSE_SECONDS).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(PULSE_SECONDS);
        Tween::Scale(node, initScale, PULSE_SECONDS).SetEase(Ease::InOutQuad);
        co_await WaitSeconds(PULSE_SECONDS);
        co_await NextFrame();
    }
}

}  // namespace bauble
