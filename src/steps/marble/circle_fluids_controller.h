#pragma once

#include <array>

#include "platform/render/mesh_renderer.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// The drops on the water while pouring: 256 rings of colour, ring 0 in the middle. A drop pushes every ring
// outwards and fills the middle with its colour, ring by ring as it spreads, so the drops poured lie as
// rings inside one another. When pouring ends, the rings are baked into the water's picture, ring index
// growing with the squared distance from the middle, and the flow goes on from there.
class CircleFluidsController : public Component {
public:
    static constexpr int RING_COUNT = 256;
    // How many drops there are, and how many the finish button waits for.
    static inline Event<int, int> DropletsDroppedAmountChanged;

    Asset<MarblePaintingConfig> config;
    Asset<PouringConfig> pouringConfig;
    Ref<MeshRenderer> fluidRenderer;

    COPIED_FIELDS(Component, config, pouringConfig, fluidRenderer)

    // The rings a drop of the current colour pushes.
    int DropletPower() const;
    // The colour at t of a drop's spread: white without a colour.
    Color GetColor(float t) const;
    // Bakes the rings into the water's picture.
    void GenerateTextureOnCPU();

    const std::array<Color, RING_COUNT>& Colors() const { return _colors; }
    int DropletsDropped() const { return _dropletsDroppedAmount; }

protected:
    void Awake() override;

private:
    void Update() override;
    void onStepStarted(MarblePaintingSubState state);
    void onStepFinished(MarblePaintingSubState state);
    void onColorChanged(Asset<PouringColorConfig> color);
    void onDroplet();
    void writeColors();

    std::array<Color, RING_COUNT> _colors{};
    OptionalAsset<PouringColorConfig> _currentColor;
    float _timer = std::numeric_limits<float>::max();
    int _pushedAmount = 0;
    int _dropletsDroppedAmount = 0;
};

}  // namespace bauble
