#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace bauble {

// A colour as an artist names it: sRGB channels in 0..1 and straight alpha. Drawing converts it to linear
// light.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    // Hue, saturation and value, each in 0..1.
    static Color FromHsv(Vec3 hsv, float alpha = 1);
    Vec3 ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec4 ToLinear() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace bauble
