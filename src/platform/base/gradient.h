#pragma once

#include <vector>

#include "platform/base/color.h"

namespace bauble {

// Colours over 0..1: straight lines between keys, and the end keys' colours beyond them. Colour and alpha
// have keys of their own, as painters think of them apart.
class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    // White everywhere.
    Gradient() = default;
    // Keys come in order of time; without alpha keys it is opaque.
    explicit Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys = {})
        : colorKeys(std::move(colorKeys)), alphaKeys(std::move(alphaKeys)) {}

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }

private:
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace bauble
