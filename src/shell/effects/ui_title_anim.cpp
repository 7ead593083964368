/*
 * Plays the title's motion as a coroutine that starts each tween and waits out its length. After
 * the first frame it takes 0.3 + 0.1 + 0.5 = 0.9 seconds.
 */
#include "shell/effects/ui_title_anim.h"

#include "platform/tweens/tween.h"

namespace bauble {
namespace {

constexpr float OVERSHOOT = 1.2f;
constexpr float GROW_SECONDS = 0.3f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float WOBBLE_DEGREES = 8;
constexpr float WOBBLE_PASS_SECONDS = 0.1f;
constexpr float WOBBLE_SECONDS = 0.5f;

}  // namespace

void UITitleAnim::OnEnable() { running = StartRoutine(play()); }

void UITitleAnim::OnDisable() {
    // Stopping the routine keeps it from making further tweens; those already running need the
    // cancel as well.
    running.Stop();
    Tween::CancelAll(node);
}

Routine UITitleAnim::play() {
    co_await NextFrame();
    node->SetLocalScale(Vec3(0));
    Tween::Scale(node, Vec3(OVERSHOOT), GROW_SECONDS);
    co_await WaitSeconds(GROW_SECONDS);
    Tween::Scale(node, ONE, SETTLE_SECONDS);
    co_await WaitSeconds(SETTLE_SECONDS);
    Tween::RotateLocal(node, {0, 0, WOBBLE_DEGREES}, WOBBLE_PASS_SECONDS).PingPong();
    co_await WaitSeconds(WOBBLE_SECONDS);
    // Five passes of 0.1 seconds leave the title tilted at 8 degrees, so it is set straight by
    // hand.
    node->SetLocalRotation({});
    Tween::CancelAll(node);
}

}  // namespace bauble
