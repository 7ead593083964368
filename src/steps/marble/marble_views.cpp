/*
 * Connects the tank's signals to what the player sees, hears and feels. When dipping starts, the
 * workpiece reports its average colour, which the painting controller mixes under the pattern; the
 * finished picture then comes back and becomes the workpiece's detail map. The animation and sound
 * parts only react to the same signals and send nothing back.
 */
#include "steps/marble/marble_views.h"

#include "platform/input/haptics.h"
#include "shell/sound/sound_manager.h"
#include "steps/marble/dipping_controller.h"
#include "steps/marble/marble_painting_controller.h"

namespace bauble {

void MarblePaintableNailView::Awake() {
    Log::Info("opopopopopopo {}", node->name);
    MarblePaintingController::StepStarted.Add(this, &MarblePaintableNailView::onStepStarted);
    MarblePaintingController::RequestTextureApply.Add(this, &MarblePaintableNailView::onTextureApply);
}

void MarblePaintableNailView::onStepStarted(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Dipping) return;
    const Asset<Material> material = renderer->materials.at(0);
    if (!material->HasProperty("_DetailAlbedoMap")) {
        // Without a detail map the main colour is reported with its own alpha, so a transparent
        // one stays transparent under the pattern; the averaged colour below is reported as
        // opaque.
        BaseNailColorDefined.Raise(material->MainColor());
        return;
    }
    const std::vector<Color> pixels = material->GetTexture("_DetailAlbedoMap")->GetPixels();
    Vec3 sum(0);
    for (const Color& pixel : pixels) sum += Vec3(pixel.r, pixel.g, pixel.b);
    // Pixel alpha is ignored: reds of 0.2 and 0.6 average 0.4 whatever their alpha. A picture
    // without pixels counts as white.
    const Vec3 mean = pixels.empty() ? Vec3(1) : sum / static_cast<float>(pixels.size());
    BaseNailColorDefined.Raise({mean.r, mean.g, mean.b, 1});
}

void MarblePaintableNailView::onTextureApply(Asset<Texture> picture) {
    // Works on a copy, so other users of the material keep their look.
    const Asset<Material> copy = MakeAsset<Material>(*renderer->materials.at(0));
    // The detail blend doubles the product of the two colours, so a main colour of 0.5 cancels out
    // (0.5 * 2 = 1) and the picture shows in its own colours.
    copy->SetMainColor({0.5f, 0.5f, 0.5f, 1});
    copy->EnableKeyword("_DETAIL_MULX2");
    copy->SetTexture("_DetailAlbedoMap", picture);
    renderer->materials.at(0) = copy;
}

void MarblePaintingAnimationController::Awake() {
    MarblePaintingController::StepStarted.Add(this, &MarblePaintingAnimationController::onStepStarted);
}

void MarblePaintingAnimationController::onStepStarted(MarblePaintingSubState state) {
    if (state == MarblePaintingSubState::Dipping) animator->SetTrigger("Dip");
    if (state == MarblePaintingSubState::Pouring) animator->SetTrigger("Await");
}

void MarblePaintingAnimationController::OnDipped() { Haptics::Play(Haptic::HeavyImpact); }

void MarbleShellControl::Start() {
    DippingController::DippingStarted.Add(this, &MarbleShellControl::onDippingStarted);
    MarblePaintingController::RequestTextureApply.Add(this, &MarbleShellControl::onTextureApply);
    StartMarblePaintingStepButtonView::RequestMarblePaintingStep.Add(this, &MarbleShellControl::onStepButton);
}

void MarbleShellControl::onDippingStarted() {
    SoundManager::Instance->PlaySFX(ObjectiveDipping::INTO_TANK_SOUND, false);
}

void MarbleShellControl::onTextureApply(Asset<Texture>) { StartRoutine(playOutOfTank()); }

Routine MarbleShellControl::playOutOfTank() {
    SoundManager::Instance->PlaySFX(ObjectiveDipping::OUT_OF_TANK_SOUND, false);
    co_await NextFrame();
}

// Any stage request ends the looping sound, whichever stage it asks for.
void MarbleShellControl::onStepButton(MarblePaintingSubState) { SoundManager::Instance->StopLoopSFX(); }

}  // namespace bauble
