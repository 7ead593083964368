/*
 * Drives the polishing tool from the pointer. A press on the scene arms it, and while the pointer
 * is held Update casts a ray at the jewel, then at the backdrop, and moves and turns the tool
 * towards the last hit. Particles and hum start and stop together, with the particles' emitting
 * state as the record of whether polishing is on.
 */
#include "steps/glass/sander.h"

#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_utils.h"

namespace bauble {

void Sander::SetPolishParticle(Ref<ParticleSystem> value) {
    polishPartcile = value;
    // Keeping the world pose leaves an offset from the sander, which the three local resets then
    // remove.
    value->node->SetParent(node, Keep::World);
    value->node->SetLocalPosition({});
    value->node->SetLocalRotation({});
    value->node->SetLocalScale(ONE);
}

void Sander::Start() {
    mainCamera = Camera::Main();
    // Turning starts from the present rotation, so the first touch does not make the tool jump.
    currentLookRotation = node->Rotation();
}

// Clearing isTouchDown means that a new press is needed once the sander is enabled again.
void Sander::OnDisable() {
    isTouchDown = false;
    isOverJewel = false;
    if (polishPartcile) polishPartcile->Stop();
    if (SoundManager::Instance) SoundManager::Instance->StopSFX(SoundsClip::glass_polish_loop);
}

// Update may call this on many frames in a row; once the particles have stopped, the early return
// makes further calls do nothing more.
void Sander::stopPolishing() {
    isOverJewel = false;
    if (!polishPartcile || !polishPartcile->IsEmitting()) return;
    SoundManager::Instance->StopSFX(SoundsClip::glass_polish_loop);
    polishPartcile->Stop();
}

void Sander::Update() {
    // A press on a window is the window's: the sander stays where it is.
    if (UIUtils::PressedOnScene()) isTouchDown = true;
    if (!isTouchDown) return;
    if (!Input::PointerHeld()) {
        // The tool rests where it is, and falls silent.
        isTouchDown = false;
        stopPolishing();
        return;
    }
    // A finger at (400, 300) aims at (350, 400).
    const Vec2 finger = Input::PointerPosition() + Vec2(SANDER_FINGER_OFFSET);
    const Ray ray = mainCamera->ScreenPointToRay(finger);
    if (const auto hit = Physics::Raycast(ray, Physics::RAY_REACH, raycastLayerMask)) {
        dstPosition = hit->point;
        dstNormal = hit->normal;
        isOverJewel = true;
        // Only the change from silent to polishing starts the loop, not each frame over the jewel.
        if (polishPartcile && !polishPartcile->IsEmitting()) {
            polishPartcile->Play();
            SoundManager::Instance->PlaySFX(SoundsClip::glass_polish_loop, true);
        }
        Haptics::Play(Haptic::MediumImpact);
    } else if (const auto backdrop = Physics::Raycast(ray, Physics::RAY_REACH, {Layer::Spray})) {
        dstPosition = backdrop->point;
        dstNormal = backdrop->normal;
        stopPolishing();
    }
    // Over neither, it holds its course rather than heading off for the world's origin.
    node->SetPosition(MoveTowards(node->Position(), dstPosition, MOVE_SPEED * Time::Delta()));
    // Turns by a share of what remains: at 60 frames a second, 8/60 or about 0.13 a frame, so it
    // slows as it nears the surface normal.
    currentLookRotation = Slerp(currentLookRotation, LookRotation(dstNormal, UP), Time::Delta() * TURN_RATE);
    node->SetRotation(currentLookRotation);
}

void SanderSwingEffect::Start() {
    timer = turnTime;
    currentPos = node->LocalPosition();
}

void SanderSwingEffect::Update() {
    timer -= Time::Delta();
    // One tween at a time: the lock opens when it completes, and the next Update picks a new spot.
    // Spots are offsets from the starting position, so the wander does not add up to a drift.
    if (stateLock) return;
    stateLock = true;
    const float a = Random::Range(-moveRange, moveRange);
    const float b = Random::Range(-moveRange, moveRange);
    // About where it started, in all three coordinates.
    Tween::MoveLocal(node, currentPos + Vec3(a, b, 0), turnTime).OnComplete([this] { stateLock = false; });
}

}  // namespace bauble
