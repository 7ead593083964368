/*
 * Switches the tank between its stages and, near the end of the dip, turns the water's picture
 * into the one the workpiece wears. A stage request swaps the surface material and raises the
 * stage signals; the dip's own signals then come back here to apply the pattern and to close the
 * step. The workpiece's base colour has to arrive between the start of dipping and the apply
 * request, because the pattern is mixed over it.
 */
#include "steps/marble/marble_painting_controller.h"

#include "platform/render/graphics.h"
#include "steps/marble/dipping_controller.h"
#include "steps/marble/marble_views.h"

namespace bauble {

void MarblePaintingController::Awake() {
    DippingController::DippingFinished.Add(this, &MarblePaintingController::onDippingFinished);
    DippingController::ApplyRequested.Add(this, &MarblePaintingController::onApplyRequested);
    MarblePaintableNailView::BaseNailColorDefined.Add(this,
                                                      &MarblePaintingController::onBaseNailColorDefined);
    StartMarblePaintingStepButtonView::RequestMarblePaintingStep.Add(this,
                                                                     &MarblePaintingController::onStepButton);
}

void MarblePaintingController::setSurfaceMaterial(const Asset<Material>& material) {
    // The renderer gets a copy, so changes made to the surface's material while playing stay out
    // of the config's asset.
    surfaceRenderer->materials.at(0) = MakeAsset<Material>(*material);
}

void MarblePaintingController::DoStepRequested(MarblePaintingSubState state) {
    switch (state) {
        case MarblePaintingSubState::Pouring:
            liquid->SetActive(true);
            setSurfaceMaterial(config->circleFluidsMaterial);
            StepStarted.Raise(MarblePaintingSubState::Pouring);
            break;
        case MarblePaintingSubState::Stiring:
            // The new material is in place before any signal goes out, so handlers that write to
            // the surface's material reach the one now shown. The old stage finishes before the
            // next one starts.
            setSurfaceMaterial(config->stableFluidsMaterial);
            StepFinished.Raise(MarblePaintingSubState::Pouring);
            StepStarted.Raise(MarblePaintingSubState::Stiring);
            RequestSimulationStart.Raise();
            break;
        case MarblePaintingSubState::Dipping:
            StepFinished.Raise(MarblePaintingSubState::Stiring);
            StepStarted.Raise(MarblePaintingSubState::Dipping);
            RequestSimulationStop.Raise();
            break;
        case MarblePaintingSubState::None: break;
    }
}

void MarblePaintingController::OnPouringColorChanged(Asset<PouringColorConfig> color) {
    PouringColorChanged.Raise(color);
}

void MarblePaintingController::onDippingFinished() {
    StepFinished.Raise(MarblePaintingSubState::Dipping);
    MarblePaintingStepFinished.Raise();
}

void MarblePaintingController::onApplyRequested() {
    // The picture must be filled before the signal, as its receivers use nailTexture at once.
    removeColor();
    RequestTextureApply.Raise(config->nailTexture);
}

void MarblePaintingController::onBaseNailColorDefined(Color color) { _currentBaseNailColor = color; }

// Works out for each pixel how much paint floats there (t), takes the clean water's colour back
// out and lays the rest over the base colour. With clean alpha 0.5 and red 0.2, a pixel of alpha
// 0.75 and red 0.5 gives t = 0.5 and polish red (0.5 - 0.1) / 0.5 = 0.8. Over an opaque base of
// red 0.4 the result is red 0.6, alpha 1; over a base of alpha 0 it is red 0.8, alpha 0.5.
void MarblePaintingController::removeColor() {
    const MarblePaintingConfig& tank = *config;
    const int side = tank.resolution;
    const Texture& water = *tank.waterSurfaceTexture;
    const Vec4 base = _currentBaseNailColor.ToVec4();
    const Vec3 cleanColor(tank.initialColor.r, tank.initialColor.g, tank.initialColor.b);
    const float clean = tank.initialColor.a;
    std::vector<Color> pixels(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec4 paint = water.GetPixel(x, y).ToVec4();
            // A clean alpha of 1 leaves no range to measure paint in and would divide by zero, so
            // the whole picture then counts as paint.
            const float t = clean < 1 ? std::clamp((paint.a - clean) / (1 - clean), 0.f, 1.f) : 1.f;
            // The flow mixes polish into the clean water's own colour as it spreads; what floats there
            // is the polish, at strength t.
            const Vec3 polish =
                t > 0 ? glm::clamp((Vec3(paint) - cleanColor * (1 - t)) / t, Vec3(0), Vec3(1)) : cleanColor;
            // The polish laid over the workpiece's colour: a workpiece colour that is not opaque lets the
            // polish show as thin as it floated rather than greying it.
            const float alpha = base.a * (1 - t) + t;
            const Vec3 premultiplied = Vec3(base) * base.a * (1 - t) + polish * t;
            // Alpha is 0 only where a fully transparent base meets unpainted water; the base
            // colour is kept there instead of dividing by zero.
            const Vec3 color = alpha > 0 ? premultiplied / alpha : Vec3(base);
            pixels[size_t(y) * side + x] = {color.r, color.g, color.b, alpha};
        }
    }
    Texture& nail = *tank.nailTexture;
    if (nail.Width() == side && nail.Height() == side) {
        nail.SetPixels(pixels);
    } else {
        // The pixels fit only a picture of the tank's resolution, so a nail texture of another
        // size is filled by a blit from a temporary one.
        Texture picture(side, side);
        picture.SetPixels(pixels);
        Graphics::Blit(picture, nail);
    }
}

}  // namespace bauble
