#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/curve.h"
#include "platform/base/gradient.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace bauble {

// The marble step's stages, in play order Pouring, Stiring, Dipping.
enum class MarblePaintingSubState { None = 0, Pouring = 1, Dipping = 2, Stiring = 3 };

constexpr std::string_view SubStateName(MarblePaintingSubState state) {
    switch (state) {
        case MarblePaintingSubState::Pouring: return "Pouring";
        case MarblePaintingSubState::Dipping: return "Dipping";
        case MarblePaintingSubState::Stiring: return "Stiring";
        case MarblePaintingSubState::None: break;
    }
    return "None";
}

// The tank: its pictures, the flow's tuning and the materials of the water's surface.
struct MarblePaintingConfig {
    // The side of the square picture of the water and of the flow's buffers.
    int resolution = 256;
    float viscosity = 1e-8f;
    // How hard the needle pushes, and how sharply its push falls off around it.
    float stirForce = 1600;
    float exponent = 20000;
    // The surface while pouring draws the rings; while stirring it shows the flow's colours.
    Asset<Material> circleFluidsMaterial;
    Asset<Material> stableFluidsMaterial;
    // Clean water; its alpha marks water that no paint reached.
    Color initialColor;
    Asset<Texture> waterSurfaceTexture;
    // The picture that the dipped workpiece takes.
    Asset<Texture> nailTexture;
};

// One colour of nail polish: solid, or running through a gradient from the drop's middle outwards.
struct PouringColorConfig {
    Color paintColor;
    bool IsGradientColor = false;
    Gradient ColorGradient;
    OptionalAsset<Texture> GradientTexture;
};

struct PouringConfig {
    // The template key of one colour button of the pouring bar.
    std::string changeColorButtonPrefab;
    // By colour id.
    std::vector<Asset<PouringColorConfig>> colors;
    bool autopourDropletOnColorChosen = false;
    int minimumDropletsAmountToFinishStep = 6;
    // Seconds from the tap until the drop spreads, and that it spreads for.
    float dropletDelay = 0.33f;
    // Rings that one drop pushes out.
    int dropletPower = 16;
    int GradientDropletPower = 16;
    float dropletSpreadTime = 0.5f;
    // The spread, 0..1, over its time 0..1.
    Curve dropletSpreadAnimation;
    float dropletsMinInterval = 1;
    int tutorialMinInterval = 2;
};

// The needle.
struct StiringConfig {
    // Seconds of holding until it is all the way down.
    float stiringStartDelay = 0.33f;
    // Its travel for a finger's travel of one screen height.
    float moveSpeedX = 1;
    float moveSpeedY = 1;
    // The bound of each coordinate, and of its distance from the middle.
    float moveLimit = 0.5f;
    float moveMaxDistance = 0.5f;
    // How far it lifts when up, by the curve over 1 - the hold's progress.
    float hightChange = 0.3f;
    Vec3 topRotation{-100, 265, 0};
    Vec3 botRotation{-90, 265, 0};
    Curve heightChangeAnimation;
};

// The dip: the water's shape over its time, and when the picture is taken.
struct DippingConfig {
    float dippingAnimationTime = 4;
    float applyTime = 3;
    Curve fluidBlendShapeAnimation;
};

}  // namespace bauble
