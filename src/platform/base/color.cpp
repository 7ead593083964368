/*
 * Converts colours between sRGB and hue, saturation and value, and from sRGB to linear light.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <cmath>

namespace bauble {

Color Color::FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [&](float offset) {
        // Hue 1/3 gives 2 sixths: red is |2 - 3| - 1 = 0, green wraps to 0 and clamps to 1, blue
        // is 0.
        const float pure = Clamp01(std::abs(Repeat(hsv.x * 6 + offset, 6) - 3) - 1);
        return hsv.z * LerpUnclamped(1.f, pure, hsv.y);
    };
    return {channel(0), channel(4), channel(2), alpha};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float spread = value - std::min({r, g, b});
    if (spread <= 0) return {0, 0, value};
    // Negative when red leads and blue exceeds green, so the result is wrapped below.
    const float sixths = value == r   ? (g - b) / spread
                         : value == g ? 2 + (b - r) / spread
                                      : 4 + (r - g) / spread;
    return {Repeat(sixths / 6, 1), spread / value, value};
}

Vec4 Color::ToLinear() const {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(r), linear(g), linear(b), a};
}

}  // namespace bauble
