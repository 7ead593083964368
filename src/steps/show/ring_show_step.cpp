/*
 * Runs the jewel's show beside one fixed wait, and the window that may follow it. StartStep hangs
 * the target under a wrap, starts the pose and books the sparkle and the spin, then sleeps while
 * those tweens do the work. What is bound to the jewel is cancelled when the wait ends; the
 * sparkle is bound to the particle's node. ShowRingWindow reports its outcome as a number through
 * one callback.
 */
#include "steps/show/ring_show_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/render/camera.h"
#include "platform/tweens/tween.h"
#include "progression/customers/jewel_holder.h"
#include "progression/flow/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/transform_extensions.h"
#include "shell/utilities/utils.h"

namespace bauble {

void RingShowStep::Start() {
    // Instead of a camera of its own: the show and the photo keep the view of the step before.
    if (const Ref<Camera> main = Camera::Main()) TransformExtensions::SetLocal_X(main->node, CAMERA_X);
}

Routine RingShowStep::StartStep() {
    // The delayed calls are bound to other nodes than this one.
    const Ref<RingShowStep> self(this);
    const Ref<Node> jewel = target;
    // Keeping the world pose leaves the jewel where it was, so a ring's glide starts from there
    // without a jump.
    jewel->SetParent(ringWrap, Keep::World);
    if (jewelType == FinalObjectiveType::Necklace) {
        jewel->SetParent(necklaceWrap, Keep::World);
        Utils::ResetTransform(jewel);
        Tween::DelayedCall(finishRingParticle->node, SPARKLE_DELAY, [self] {
            if (self) self->playSparkle(NECKLACE_SPARKLE);
        });
    } else if (jewelType == FinalObjectiveType::Ring) {
        jewel->SetParent(ringWrap, Keep::World);
        // The spin starts at 0.15 s while the pose runs until 0.5 s. The pose writes an absolute
        // rotation and the spin multiplies what it finds, so the turn builds up freely only after
        // the pose ends.
        Tween::DelayedCall(jewel, SPIN_DELAY, [jewel] { startSpin(jewel); });
        Tween::DelayedCall(finishRingParticle->node, SPARKLE_DELAY, [self] {
            if (self) self->playSparkle(RING_SPARKLE);
        });
    }
    InitTargetTransform();
    SoundManager::Instance->PlaySFX("glow", false);
    co_await WaitSeconds(SHOW_SECONDS);
    // Without this the spin would go on, since its tween lasts 1000 s. The 2.6 s wait is longer
    // than the pose and both delays, so they are over by now.
    Tween::CancelAll(jewel);
}

void RingShowStep::InitTargetTransform() {
    const Ref<Node> jewel = target;
    if (jewelType == FinalObjectiveType::Ring) {
        // The starting pose is captured once, so each frame blends between fixed ends: a scale of
        // 1 is 0.9 halfway to 0.8.
        const Vec3 position = jewel->Position();
        const Quat rotation = jewel->Rotation();
        const Vec3 scale = jewel->LocalScale();
        Tween::Value(jewel, 0, 1, POSE_SECONDS, [jewel, position, rotation, scale](float v) {
            jewel->SetPosition(Lerp(position, RING_POSITION, v));
            jewel->SetRotation(Lerp(rotation, Quat(), v));
            jewel->SetLocalScale(Lerp(scale, RING_SCALE, v));
        });
    } else if (jewelType == FinalObjectiveType::Necklace) {
        if (const Ref<JewelHolder> holder = jewel->GetInChildren<JewelHolder>()) {
            holder->EnableNecklacePoint();
            holder->node->SetRotation(Quat());
        }
    }
}

// The tween's value is ignored: it serves as a call per frame. At 60 frames a second each call
// adds 150 / 60 = 2.5 degrees.
void RingShowStep::startSpin(Ref<Node> jewel) {
    Tween::Value(jewel, 0, 1, SPIN_SECONDS, [jewel](float) {
        jewel->SetRotation(jewel->Rotation() * Euler(0, SPIN_SPEED * Time::Delta(), 0));
    });
}

void RingShowStep::playSparkle(Vec3 localPosition) {
    finishRingParticle->node->SetLocalPosition(localPosition);
    finishRingParticle->Play();
}

void RingShowStep::resetTransform(Ref<Node> trans, float time) {
    Utils::ResetTransformWithAnimation(trans, time);
}

void ShowRingWindow::Start() {
    if (btn_skip) btn_skip->SetActive(false);
    btn_pack->SetActive(false);
    // With the step locked no button appears, and the callback is told SKIPPED after a second
    // without a tap.
    if (GameManager::Instance()->GameState().IsStepUnlocked("Pack")) {
        Tween::DelayedCall(node, PACK_DELAY, [this] { btn_pack->SetActive(true); });
        if (btn_skip) Tween::DelayedCall(node, SKIP_DELAY, [this] { btn_skip->SetActive(true); });
    } else {
        Tween::DelayedCall(node, PACK_DELAY, [this] {
            if (callback) callback(SKIPPED);
        });
    }
}

// The delayed calls hold a bare pointer to this window, so they must not outlive its time on
// screen.
void ShowRingWindow::OnDisable() { Tween::CancelAll(node); }

void ShowRingWindow::OnPack() {
    Haptics::Play(Haptic::Selection);
    if (callback) callback(PACKED);
    Hide();
}

void ShowRingWindow::OnSkip() {
    Haptics::Play(Haptic::Selection);
    Hide();
    if (callback) callback(SKIPPED);
}

}  // namespace bauble
