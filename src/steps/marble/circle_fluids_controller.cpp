/*
 * Keeps a row of ring colours, centre first, and feeds it to the fluid material. Each droplet
 * resets the timer and the pushed count, and Update then pushes new colours in at the centre at
 * the pace of the spread curve. When the pouring ends, the rings are drawn into the water surface
 * texture.
 */
#include "steps/marble/circle_fluids_controller.h"

#include "platform/base/time.h"
#include "platform/render/graphics.h"
#include "steps/marble/marble_painting_controller.h"
#include "steps/marble/pouring_controller.h"

namespace bauble {
namespace {

// Any timer above 1 makes Update return at once, so this value means that no droplet is spreading.
constexpr float AT_REST = std::numeric_limits<float>::max();

}  // namespace

void CircleFluidsController::Awake() {
    MarblePaintingController::StepStarted.Add(this, &CircleFluidsController::onStepStarted);
    MarblePaintingController::StepFinished.Add(this, &CircleFluidsController::onStepFinished);
    PouringController::PouringColorChanged.Add(this, &CircleFluidsController::onColorChanged);
    PouringController::RequestDroplet.Add(this, &CircleFluidsController::onDroplet);
}

int CircleFluidsController::DropletPower() const {
    return _currentColor && _currentColor->IsGradientColor ? pouringConfig->GradientDropletPower
                                                           : pouringConfig->dropletPower;
}

Color CircleFluidsController::GetColor(float t) const {
    if (!_currentColor) return WHITE;
    if (_currentColor->IsGradientColor) return _currentColor->ColorGradient.Evaluate(t);
    return _currentColor->paintColor;
}

void CircleFluidsController::writeColors() {
    fluidRenderer->materials.at(0)->SetColorArray("_ColorsArray", {_colors.begin(), _colors.end()});
}

void CircleFluidsController::onStepStarted(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Pouring) return;
    _colors.fill(config->initialColor);
    _timer = AT_REST;
    // A full count means that no rings are owed until the next droplet sets it to 0.
    _pushedAmount = DropletPower();
    _dropletsDroppedAmount = 0;
    writeColors();
    DropletsDroppedAmountChanged.Raise(0, pouringConfig->minimumDropletsAmountToFinishStep);
}

void CircleFluidsController::onStepFinished(MarblePaintingSubState state) {
    if (state == MarblePaintingSubState::Pouring) GenerateTextureOnCPU();
}

// A change of colour ends a spread in progress: rings already pushed keep their colour and the
// rest are dropped.
void CircleFluidsController::onColorChanged(Asset<PouringColorConfig> color) {
    _currentColor = color;
    _timer = AT_REST;
    _pushedAmount = DropletPower();
}

void CircleFluidsController::onDroplet() {
    _pushedAmount = 0;
    ++_dropletsDroppedAmount;
    const PouringConfig& pouring = *pouringConfig;
    // The timer counts in spread times, and a delay starts it below zero. A delay of 0.2 with a
    // spread time of 0.5 starts at -0.4 and reaches 0 after 0.2 seconds.
    _timer = pouring.dropletSpreadTime > 0 ? -pouring.dropletDelay / pouring.dropletSpreadTime : 0;
    DropletsDroppedAmountChanged.Raise(_dropletsDroppedAmount, pouring.minimumDropletsAmountToFinishStep);
}

void CircleFluidsController::Update() {
    // Tested before the timer advances, so the frame that carries it past 1 still runs and pushes
    // the last rings.
    if (_timer > 1) return;
    const PouringConfig& pouring = *pouringConfig;
    _timer += pouring.dropletSpreadTime > 0 ? Time::Delta() / pouring.dropletSpreadTime : AT_REST;
    // With a power of 10 and a curve value of 0.34, ceil(3.4) asks for 4 rings; if 2 are in, this
    // frame adds 2.
    const int wanted = static_cast<int>(
        std::ceil(pouring.dropletSpreadAnimation.Evaluate(_timer) * static_cast<float>(DropletPower())));
    while (_pushedAmount < wanted) {
        // Shifts the rings one place outwards, and the outermost is lost. It works from the back
        // because the ranges overlap.
        std::move_backward(_colors.begin(), _colors.end() - 1, _colors.end());
        _colors[0] = GetColor(_timer);
        ++_pushedAmount;
    }
    writeColors();
}

void CircleFluidsController::GenerateTextureOnCPU() {
    const int side = config->resolution;
    Texture picture(side, side);
    std::vector<Color> pixels(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 q = 2.f * Vec2(x, y) / static_cast<float>(side) - Vec2(1);
            // The squared distance from the centre, so rings grow thinner outwards. On a side of
            // 256, pixel (192, 128) gives q = (0.5, 0) and r = 0.25: halfway out, yet a quarter of
            // the way through the rings. Corners beyond the circle are held at 1.
            const float r = std::clamp(glm::dot(q, q), 0.f, 1.f);
            const float s = static_cast<float>(RING_COUNT) * r;
            // Stops one short of the last ring, so that d + 1 stays inside the array even at r =
            // 1.
            const int d = std::min(static_cast<int>(std::floor(s)), RING_COUNT - 2);
            const float f = s - std::floor(s);
            const Vec4 mixed = glm::mix(_colors[d].ToVec4(), _colors[d + 1].ToVec4(), f);
            pixels[size_t(y) * side + x] = {mixed.r, mixed.g, mixed.b, mixed.a};
        }
    }
    picture.SetPixels(pixels);
    Texture& water = *config->waterSurfaceTexture;
    // Pixels can be written straight in only when the sizes match; otherwise the blit scales the
    // picture to fit.
    if (water.Width() == side && water.Height() == side) {
        water.SetPixels(pixels);
    } else {
        Graphics::Blit(picture, water);
    }
}

}  // namespace bauble
