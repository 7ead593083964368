/*
 * Turns a finger's drag into a place for the needle and the time it is held into how far down it
 * is. `Update` works only during the stirring stage: it moves the needle first, then advances the
 * timer, then reports a start or finish when the timer reaches or leaves its top. Results go out
 * as static events; `StiringToolView` poses the needle from them.
 */
#include "steps/marble/stiring_controller.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "shell/sound/sound_manager.h"
#include "steps/marble/marble_painting_controller.h"

namespace bauble {
namespace {

void StopStirSound() {
    if (SoundManager::Instance) SoundManager::Instance->StopSFX(StiringController::STIR_SOUND);
}

}  // namespace

void StiringController::Awake() {
    tool->SetActive(false);
    MarblePaintingController::StepStarted.Add(this, &StiringController::onStepStarted);
    MarblePaintingController::StepFinished.Add(this, &StiringController::onStepFinished);
}

void StiringController::onStepStarted(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Stiring) return;
    _canStir = true;
    tool->SetActive(true);
}

void StiringController::onStepFinished(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Stiring) return;
    _canStir = false;
    tool->SetActive(false);
}

void StiringController::Update() {
    if (!_canStir) return;
    const StiringConfig& tuning = *config;
    // Both axes are divided by the height, so a drag acts alike in each direction and at each
    // resolution: with a speed of 10, 200 pixels on a screen 2000 high move the needle by 1. The
    // floor of 1 avoids dividing by zero.
    const float screenHeight = std::max(Screen::Size().y, 1.f);
    // Movement is counted from where the finger lands, so touching a new spot doesn't make the
    // needle jump there.
    if (Input::PointerPressed()) _previousMousePosition = Input::PointerPosition();
    const bool held = Input::PointerHeld();
    if (held) {
        const Vec2 pointer = Input::PointerPosition();
        const Vec2 moved = pointer - _previousMousePosition;
        Vec3& place = _currentStiringPosition;
        place.x = std::clamp(place.x + moved.x * tuning.moveSpeedX / screenHeight, -tuning.moveLimit,
                             tuning.moveLimit);
        place.z = std::clamp(place.z + moved.y * tuning.moveSpeedY / screenHeight, -tuning.moveLimit,
                             tuning.moveLimit);
        // The clamps above keep a square, this keeps a circle. With limit 1 and distance 1.2, the
        // corner (1, 1) is 1.41 out and is pulled back to about (0.85, 0.85). The strict
        // comparison also means a zero vector is never normalized.
        if (glm::dot(place, place) > tuning.moveMaxDistance * tuning.moveMaxDistance) {
            place = glm::normalize(place) * tuning.moveMaxDistance;
        }
        _previousMousePosition = pointer;
        StiringWorldPositionChanged.Raise(place);
        const auto across = [&](float value) {
            // With limit 2, a place of 1 gives 0.75, raised as 0.25. A zero limit gives the
            // centre.
            return tuning.moveLimit > 0 ? (value + tuning.moveLimit) / (2 * tuning.moveLimit) : 0.5f;
        };
        StiringNormalizedPositionChanged.Raise({across(place.x) - 0.5f, across(place.z) - 0.5f});
        Haptics::Play(Haptic::LightImpact);
        if (SoundManager::Instance) SoundManager::Instance->PlaySFX(STIR_SOUND, true);
    }
    if (Input::PointerReleased()) StopStirSound();

    // The timer fills in `stiringStartDelay` seconds and empties in half that. Without a delay the
    // huge rate fills it within one ordinary frame.
    const float rate = tuning.stiringStartDelay > 0 ? 1 / tuning.stiringStartDelay : 1e6f;
    _stiringTimer = std::clamp(_stiringTimer + Time::Delta() * rate * (held ? 1.f : -2.f), 0.f, 1.f);
    StiringStartingChanged.Raise(_stiringTimer);
    // The exact comparison works because the clamp returns 1 itself. Stirring starts only at the
    // top but ends at the first drop below it, so lifting the finger stops the flow's push at
    // once.
    if (!_isStiring && _stiringTimer == 1) {
        _isStiring = true;
        StiringStarted.Raise();
    } else if (_isStiring && _stiringTimer < 1) {
        _isStiring = false;
        StopStirSound();
        StiringFinished.Raise();
    }
}

void StiringToolView::Awake() {
    StiringController::StiringWorldPositionChanged.Add(this, &StiringToolView::onPosition);
    StiringController::StiringStartingChanged.Add(this, &StiringToolView::onStarting);
}

void StiringToolView::onStarting(float progress) {
    // The curve is read backwards: its value at 1 is the height of a raised needle, its value at 0
    // that of a lowered one.
    const StiringConfig& tuning = *config;
    needleTransform->SetLocalPosition(Vec3(0, 1, 0) * tuning.heightChangeAnimation.Evaluate(1 - progress) *
                                      tuning.hightChange);
    needleTransform->SetLocalEulerAngles(
        glm::mix(tuning.topRotation, tuning.botRotation, std::clamp(progress, 0.f, 1.f)));
}

}  // namespace bauble
