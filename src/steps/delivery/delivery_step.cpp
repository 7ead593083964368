/*
 * Plays the closing scene of the ring as one of four routines, chosen by whether the result is
 * perfect and whether a pair or the girl alone takes part. StartStep() awaits the chosen one, so
 * the waits inside it set how long the step lasts. The scenes share one ring, target, which moves
 * from slot to slot with the blink particles under it. SetTarget() has to come before StartStep(),
 * and Start() hides the people and the hand that the scenes then show.
 */
#include "steps/delivery/delivery_step.h"

#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "shell/utilities/utils.h"
#include "shell/windows/ui_manager.h"

namespace bauble {

void DeliveryStep::Start() {
    nearCamera->SetEnabled(false);
    boyAnimator->SetEnabled(false);
    girlAnimator->SetEnabled(false);
    for (Ref<Node> each :
         {boyAnimator->node, girlAnimator->node, girlAnimator1->node, girlClothAnimator->node, hand})
        each->SetActive(false);
}

void DeliveryStep::Seat(Ref<Node> ring, Ref<Node> slot, Vec3 at) {
    ring->SetParent(slot, Keep::World);
    Utils::ResetTransform(ring);
    ring->SetLocalPosition(at);
}

void DeliveryStep::SetTarget(Ref<Node> value) {
    target = value;
    Seat(value, ringGirlSlot);
    Seat(blinkParticle->node, value);
}

Routine DeliveryStep::StartStep() {
    const Ref<DeliveryStep> self = this;
    co_await WaitSeconds(START_DELAY);
    // A hand-over may be staged with no level about it.
    const Ref<UIManager> windows = UIManager::Instance();
    if (const Ref<MainWindow> hud = windows ? windows->GetMainWindow().As<MainWindow>() : nullptr) {
        hud->levelText->node->SetActive(false);
        hud->progressBar->node->SetActive(false);
    }
    // SetTarget() left the ring in the girl's slot. Here it goes to the boy, and the scenes with
    // the girl alone move it on to ringHandSlot1.
    Seat(self->target, self->ringBoySlot);
    const bool twoOfThem = self->deliveryType == DeliveryType::GirlAndBoy;
    // One co_await each: GCC 12 frees a routine chosen inside a co_await expression twice.
    if (self->IsPerfect && twoOfThem) {
        co_await self->success();
    } else if (self->IsPerfect) {
        co_await self->success1();
    } else if (twoOfThem) {
        co_await self->fail();
    } else {
        co_await self->fail1();
    }
}

void DeliveryStep::rotateCamera() {
    nearCamera->SetEnabled(true);
    const Ref<OrbitalFollow> orbit = nearCamera->node->Get<OrbitalFollow>();
    // The start values are read once, outside the tween, since each step mixes from them: at 0.5
    // the heading is halfway from bias to TURN_HEADING_BIAS. Reading the orbit inside would
    // compound the steps. Only z of the offset changes.
    const float bias = orbit->headingBias;
    const Vec3 offset = orbit->followOffset;
    Tween::Value(nearCamera->node, 0, 1, TURN_SECONDS, [orbit, bias, offset](float v) {
        v = glm::clamp(v, 0.f, 1.f);
        orbit->headingBias = Lerp(bias, TURN_HEADING_BIAS, v);
        orbit->followOffset = Lerp(offset, Vec3(offset.x, offset.y, TURN_FOLLOW_Z), v);
    });
}

void DeliveryStep::show(std::initializer_list<Ref<Animator>> people, bool shown) {
    for (const Ref<Animator>& each : people) each->node->SetActive(shown);
}

Routine DeliveryStep::success() {
    const Ref<DeliveryStep> self = this;
    target->SetParent(ringBoySlot, Keep::World);
    rotateCamera();
    show({boyAnimator, girlAnimator}, true);
    for (Ref<Animator> each : {boyAnimator, girlAnimator}) {
        each->SetEnabled(true);
        each->SetTrigger(ProposalSuccess);
    }
    co_await WaitSeconds(PROPOSAL_SECONDS);
    co_await self->showRing();

    // showRing() hid both people and brought back only the boy.
    self->show({self->boyAnimator, self->girlAnimator}, true);
    self->hand->SetActive(false);
    self->target->SetParent(self->ringGirlSlot, Keep::World);
    self->target->SetLocalPosition({});
    self->target->SetLocalRotation({});
    self->kissCamera->SetEnabled(true);
    for (Ref<Animator> each : {self->boyAnimator, self->girlAnimator}) each->SetTrigger(KISS_TRIGGER);
    // Gives the first kiss camera a frame of its own before the second is on too.
    co_await NextFrame();
    self->kissCamera1->SetEnabled(true);
    co_await WaitSeconds(KISS_SECONDS);
    self->kissParticle->Play();
    co_await WaitSeconds(HEARTS_SECONDS);
}

Routine DeliveryStep::showRing() {
    const Ref<DeliveryStep> self = this;
    const Ref<Node> ring = target;
    // The ring starts HAND_RING_X to the side of the hand's slot and slides to its middle while
    // the wait below runs.
    Seat(ring, ringHandSlot, RIGHT * HAND_RING_X);
    show({girlAnimator, boyAnimator}, false);
    hand->SetActive(true);
    ringCamera->SetEnabled(true);
    Tween::MoveLocalAxis(ring, 0, 0, HAND_SLIDE_SECONDS);
    co_await WaitSeconds(HAND_SECONDS);
    self->blinkParticle->Play();
    co_await WaitSeconds(BLINK_SECONDS);
    self->boyAnimator->node->SetActive(true);
}

Routine DeliveryStep::fail() {
    show({boyAnimator, girlAnimator}, true);
    hand->SetActive(false);
    for (Ref<Animator> each : {boyAnimator, girlAnimator}) each->SetEnabled(true);
    rotateCamera();
    for (Ref<Animator> each : {boyAnimator, girlAnimator}) each->SetTrigger(ProposalFailed);
    // The refusal plays during this wait; without it the step would end as soon as the triggers
    // were set.
    co_await WaitSeconds(REFUSAL_SECONDS);
}

// Starts the scene and returns; the caller does the waiting. The girl gets her trigger either way,
// the ring and the cloth only on a failure, and the camera none.
void DeliveryStep::showGirlAlone(bool succeeding) {
    const char* trigger = succeeding ? SUCCESS_TRIGGER : FAIL_TRIGGER;
    Seat(target, ringHandSlot1);
    // On a failure the background takes the same colour as the fog.
    if (const Ref<Camera> main = Camera::Main())
        main->backgroundColor = succeeding ? SUCCESS_BACKGROUND : SHOW_FOG;
    if (const Ref<Fog> fog = Fog::Latest()) fog->color = SHOW_FOG;
    showRingCamera1->SetEnabled(true);
    girlAnimator1->node->SetActive(true);
    girlAnimator1->SetTrigger(trigger);
    for (Ref<Animator> each : {ringAnimator, cameraAnimator}) {
        each->node->SetActive(true);
        each->SetEnabled(true);
    }
    girlClothAnimator->node->SetActive(true);
    if (!succeeding) {
        ringAnimator->SetTrigger(trigger);
        girlClothAnimator->SetTrigger(trigger);
    }
    // A failure leaves the camera where it is.
    std::vector<Ref<Animator>> moving{ringAnimator, girlAnimator1, girlClothAnimator};
    if (succeeding) moving.push_back(cameraAnimator);
    // One tween feeds the same value to all of them, which keeps them in step: at 0.5 each is told
    // 0.5. It outlives this call, so the list is captured by copy, and an animator that has gone
    // meanwhile is passed over.
    Tween::Value(node, 0, 1, succeeding ? SUCCESS_MOTION_SECONDS : FAIL_MOTION_SECONDS, [moving](float v) {
        for (const Ref<Animator>& each : moving) {
            if (each) each->SetFloat(SHOW_RING_MOTION, v);
        }
    });
}

Routine DeliveryStep::success1() {
    const Ref<DeliveryStep> self = this;
    showGirlAlone(true);
    co_await WaitSeconds(SHOW_SECONDS);
    co_await WaitSeconds(ADMIRE_SECONDS);
    // The blink comes once both waits have passed, SHOW_SECONDS plus ADMIRE_SECONDS into the
    // scene.
    self->blinkParticle->Play();
    co_await WaitSeconds(SPARKLE_SECONDS);
}

Routine DeliveryStep::fail1() {
    showGirlAlone(false);
    co_await WaitSeconds(FAIL_SECONDS);
}

}  // namespace bauble
