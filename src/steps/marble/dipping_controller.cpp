/*
 * Runs the dip on two clocks that do not wait for each other. The controller starts on the Dipping
 * stage and, frame by frame, sends out the water's shape, one request for the pattern and the end
 * signal. StartDip moves the workpiece by fixed waits of its own, so the config's times have to be
 * kept in step with them.
 */
#include "steps/marble/dipping_controller.h"

#include "platform/base/time.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/utils.h"
#include "steps/marble/marble_painting_controller.h"

namespace bauble {

void DippingController::Awake() {
    MarblePaintingController::StepStarted.Add(this, &DippingController::onStepStarted);
}

void DippingController::onStepStarted(MarblePaintingSubState state) {
    if (state == MarblePaintingSubState::Pouring) {
        // Flat, for the drops.
        FluidShapeRequested.Raise(0);
    } else if (state == MarblePaintingSubState::Dipping) {
        _dippingInProgress = true;
        _applyRequested = false;
        DippingStarted.Raise();
    }
}

void DippingController::Update() {
    if (!_dippingInProgress) return;
    _dippingAnimationTimer += Time::Delta();
    FluidShapeRequested.Raise(config->fluidBlendShapeAnimation.Evaluate(_dippingAnimationTimer));
    // Raised once a dip, and before the end check, so a long frame that passes both times still
    // applies first. applyTime must not lie beyond dippingAnimationTime, where Update stops.
    if (!_applyRequested && _dippingAnimationTimer >= config->applyTime) {
        _applyRequested = true;
        ApplyRequested.Raise();
    }
    if (_dippingAnimationTimer >= config->dippingAnimationTime) {
        _dippingInProgress = false;
        _dippingAnimationTimer = 0;
        Log::Info("<---> dipping finished");
        DippingFinished.Raise();
    }
}

void DippingFluidView::Awake() {
    DippingController::FluidShapeRequested.Add(this, &DippingFluidView::onShape);
}

Routine ObjectiveDipping::StartDip() {
    const Ref<Node> workpiece = target;
    waterDrop->node->SetParent(workpiece, Keep::Local);
    waterDrop->node->SetLocalPosition({0, -0.045f, 0});
    workpiece->SetParent(pathPoints.at(0));
    Utils::ResetTransformWithAnimation(workpiece, 0.7f);
    co_await WaitSeconds(0.9f);

    workpiece->SetParent(pathPoints.at(1));
    Utils::ResetTransformWithAnimation(workpiece, 0.8f);
    Tween::DelayedCall(node, 0.5f, [] { SoundManager::Instance->PlaySFX(INTO_TANK_SOUND, false); });
    // The plunge fills 0.8 s of this wait; the workpiece then rests under water for 1 s.
    co_await WaitSeconds(1.8f);

    waterDrop->Play();
    workpiece->SetParent(pathPoints.at(0));
    Utils::ResetTransformWithAnimation(workpiece, 1);
    SoundManager::Instance->PlaySFX(OUT_OF_TANK_SOUND, false);
    // Shorter than the 1 s climb, so the routine ends 0.3 s before the workpiece arrives.
    co_await WaitSeconds(0.7f);
}

}  // namespace bauble
