/*
 * Swings the hammer with one endless routine that moves swingTime between 0 and 1 and turns it
 * into an angle. Touches only set the direction; the collision marks the hit, and swing reports
 * the end once the hammer is back at 0. The owner then calls Reset, without which the collider
 * stays off and TouchBegin is refused.
 */
#include "steps/glass/hammer.h"

#include "platform/base/random.h"
#include "platform/base/time.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"

namespace bauble {
namespace {

constexpr int GLASS_SOUNDS = 6;

}  // namespace

void Hammer::SetModel(Ref<Node> value) {
    if (model) model->Destroy();
    value->SetParent(node, Keep::World);
    value->SetLocalPosition({});
    value->SetLocalRotation({});
    model = value;
}

void Hammer::TouchBegin() {
    if (!isTouchBottle) direction = 1;
}

void Hammer::Reset() {
    direction = 0;
    isTouchBottle = false;
    collider->SetEnabled(true);
    isEventFired = false;
}

void Hammer::Start() {
    if (!HammerSound) HammerSound = node->GetOrAdd<IHammerSound>();
    startRotation = node->LocalRotation();
    swingTime = 0;
    StartRoutine(swing());
}

Routine Hammer::swing() {
    while (true) {
        const bool down = direction > 0;
        const Curve& curve = down ? rotationCurve : inverseRotationCurve;
        const float speed = down ? rotationSpeed : inverseRotationSpeed;
        // The clamp gives exactly 0 at rest, which the test for the end of the blow relies on. At
        // speed 1 and frames of 0.02 seconds, the way down takes 50 frames; direction 0 holds the
        // time still.
        swingTime = std::clamp(swingTime + speed * Time::Delta() * direction, 0.f, 1.f);
        node->SetLocalRotation(startRotation * AngleAxis(curve.Evaluate(swingTime), RIGHT));
        if (isTouchBottle && swingTime == 0) BreakCompleteEvent.Raise();
        co_await NextFrame();
    }
}

void Hammer::OnCollisionEnter(const Collision& collision) {
    // The head lands once a swing; the other shards it touches in the same frame are the same blow.
    if (!collision.collider || collision.collider->node->layer != Layer::Bottle || !collider->IsEnabled())
        return;
    if (!isEventFired) BreakBottleEvent.Raise();
    isEventFired = true;
    isTouchBottle = true;
    // Off until Reset, so the way back up strikes nothing. The direction stays down until
    // TouchEnd, so a held finger keeps the hammer on the bottle.
    collider->SetEnabled(false);
    if (HammerSound) HammerSound->PlayToolWorkingSound();
    SoundManager::Instance->PlaySFX(
        SoundsClip::glass_brake + std::to_string(Random::Range(1, GLASS_SOUNDS + 1)), false);
    Log::Info("hammer hit {}", collision.collider->node->name);
    if (hitParticle && !collision.contacts.empty()) {
        const Ref<ParticleSystem> sparkle = Instantiate(hitParticle->node)->Get<ParticleSystem>();
        sparkle->node->SetPosition(collision.contacts.front().point);
        sparkle->node->SetActive(true);
        sparkle->Play();
    }
}

}  // namespace bauble
