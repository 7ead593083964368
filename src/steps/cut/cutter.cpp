/*
 * Drives a saw stroke as a back-and-forth tween that the finger steers, and reports how far the
 * two cuts have come. StartMoveDown makes the tween and waits on isDown; onPass poses the pivot
 * for each tween value, raises the progress and marks the saw as through, and onPassEnd either
 * ends the stroke or holds the tween. MoveDown and InverseMoveDown steer that tween, but leave its
 * motion alone once the status is CutDown. Sparks, working sound and vibration start only while
 * canPlayParticle is set.
 */
#include "steps/cut/cutter.h"

#include "platform/input/haptics.h"
#include "platform/scene/assets.h"
#include "shell/sound/sound_manager.h"
#include "steps/cut/fire_shoot.h"

namespace bauble {
namespace {

// Where the saw is through.
constexpr float CUT_THROUGH_HEIGHT = 0.5f;
constexpr const char* LIFT_SOUND = "hand_saw_lift";

}  // namespace

void Cutter::SetCutter(const std::string& modelKey) {
    const Ref<Node> original = Assets::LoadTemplate(modelKey);
    const Ref<Node> copy = Instantiate(original, node);
    sawModel = copy;
    animator = copy->GetInChildren<Animator>(Search::All);
    // Remembered here because onPassEnd switches off only an animator that did not come enabled.
    if (animator) animatorAutoPlay = animator->IsEnabled();
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(Quat());
    // The last model's loops end with it.
    if (ISawSound) ISawSound->HideToolSound();
    ISawSound = node->GetOrAdd<bauble::ISawSound>();
    ISawSound->InitSound(original->name, bauble::ISawSound::CutterType::Cutter);
    ISawSound->PlayToolIdleSound();
    if (lastCutter) lastCutter->Destroy();
    lastCutter = copy;
}

Routine Cutter::StartMoveDown(int cutDirection) {
    cutterStatus = CutterStatus::Origin;
    downValue = 0;
    maxValue = 0.106f;
    direction = cutDirection;
    setCutting(true);
    isDown = false;
    moveDownDescr = Tween::Value(node, 0, moveTime, moveTime, [this](float v) { onPass(v); })
                        .PingPong()
                        .OnPassEnd([this] { onPassEnd(); });
    while (!isDown) {
        lastStatus = cutterStatus;
        co_await NextFrame();
    }
    // Stopped where the pass ended.
    std::exchange(moveDownDescr, Tween()).Cancel();
    // Held for a frame before the routine ends, even if the pass ended early because
    // canPlayParticle was off.
    lastStatus = CutterStatus::CutDown;
    co_await NextFrame();
}

void Cutter::onPass(float value) {
    const Vec3 angles = pivotTransform->LocalEulerAngles();
    pivotTransform->SetLocalEulerAngles({angles.x, angles.y, rotationCurve.Evaluate(value)});
    const float height = moveCurve.Evaluate(value);
    const Vec3 position = pivotTransform->Position();
    pivotTransform->SetPosition({position.x, height, position.z});
    // The maximum keeps the progress from falling when the saw is lifted. With maxValue 0.106, a
    // node height of 0.606 gives 0, 0.553 gives 0.5 and 0.5 gives 1; at 0.553 the event carries
    // 0.25 in the first cut and 0.75 in the second.
    downValue = std::max(downValue, (maxValue - (node->Position().y - CUT_THROUGH_HEIGHT)) / maxValue);
    // The first cut fills the bar's first half and the second its other.
    const float progress = glm::clamp(0.5f * downValue, 0.f, 0.5f) + (direction == 1 ? 0 : 0.5f);
    cutProgressChangedEvent.Raise(progress);
    // Judged by the pivot's height, not the node's. From here the finger no longer steers the saw
    // and the pass runs to its end.
    if (height < CUT_THROUGH_HEIGHT) cutterStatus = CutterStatus::CutDown;
}

void Cutter::onPassEnd() {
    // Whichever way the pass went, the saw has stopped moving there.
    SoundManager::Instance->StopSFX(LIFT_SOUND);
    // A pass that ends without the saw through, such as one driven back to its start, is held
    // there until MoveDown releases it.
    if (cutterStatus == CutterStatus::CutDown || !canPlayParticle) {
        isDown = true;
    } else if (moveDownDescr.IsRunning()) {
        moveDownDescr.Hold();
    }
    if (animator && !animatorAutoPlay) animator->SetEnabled(false);
}

void Cutter::MoveDown() {
    if (!moveDownDescr.IsRunning() || cutterStatus == CutterStatus::CutDown) return;
    setCutting(true);
    moveDownDescr.Release().SetDirection(1);
}

void Cutter::InverseMoveDown() {
    // Comes before the guard, so that sparks and vibration stop on a lift even when the saw is
    // through.
    setCutting(false);
    if (!moveDownDescr.IsRunning() || cutterStatus == CutterStatus::CutDown) return;
    // Six times the forward speed: with a moveTime of 3, a saw lifted at 1.5 is back after 0.25
    // seconds.
    moveDownDescr.SetDirection(-6);
    SoundManager::Instance->StopSFX("hand_saw_cut_loop");
    SoundManager::Instance->PlaySFX(LIFT_SOUND, true);
}

void Cutter::setCutting(bool isOn) {
    const Ref<FireShootCtrl> sparks = cutParticle ? cutParticle->Get<FireShootCtrl>() : nullptr;
    if (isOn && canPlayParticle) {
        isCutting = true;
        if (sparks) sparks->Play();
        PlayCuttingSound();
    } else {
        isCutting = false;
        if (sparks) sparks->StopPlay();
        if (ISawSound) PlayCuttingEndSound();
    }
}

void Cutter::PlayCuttingSound() {
    SoundManager::Instance->StopSFX(LIFT_SOUND);
    if (ISawSound) ISawSound->PlayToolWorkingSound();
}

void Cutter::OnTriggerEnter(Ref<Collider> other) {
    // A touch after the saw is through must not take the status back, or onPassEnd would hold the
    // pass instead of ending the stroke.
    if (other->node->layer == Layer::Cuttable && cutterStatus != CutterStatus::CutDown) {
        cutterStatus = CutterStatus::TouchCuttable;
    }
}

void Cutter::Update() {
    if (isCutting) Haptics::Play(Haptic::MediumImpact);
}

void Cutter::OnDisable() {
    // No loop of the saw's outlives it.
    if (ISawSound) HideCuttingSound();
    SoundManager::Instance->StopSFX(LIFT_SOUND);
    SoundManager::Instance->StopSFX("hand_saw_cut_loop");
    if (cutParticle) {
        if (const Ref<FireShootCtrl> sparks = cutParticle->Get<FireShootCtrl>()) sparks->StopPlay();
    }
    isCutting = false;
    moveDownDescr.Cancel();
}

}  // namespace bauble
