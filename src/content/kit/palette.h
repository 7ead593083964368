// The game's colours: a pastel ground, and one saturated accent on what matters now.
#pragma once

#include "platform/base/color.h"

namespace bauble::kit {

inline constexpr Color PINK = Color::Hex(0xFFB5D0);
inline constexpr Color LILAC = Color::Hex(0xC9B6FF);
inline constexpr Color MINT = Color::Hex(0xA8EDD5);
inline constexpr Color CREAM = Color::Hex(0xFFF6E9);
inline constexpr Color INK = Color::Hex(0x593785);
inline constexpr Color GOLD = Color::Hex(0xFFC83D);
inline constexpr Color GO_GREEN = Color::Hex(0x4CD964);

inline constexpr Color BERRY = Color::Hex(0xFF5C9D);
inline constexpr Color GRAPE = Color::Hex(0x9470F2);
inline constexpr Color SKY = Color::Hex(0x58C2FF);
inline constexpr Color CORAL = Color::Hex(0xFF6B5E);
inline constexpr Color TANGERINE = Color::Hex(0xFF9F38);
inline constexpr Color WOOD = Color::Hex(0xEDC194);
inline constexpr Color STEEL = Color::Hex(0xD5DAE6);

// Towards the ink, so that shades stay colourful.
constexpr Color Darker(Color color, float amount) {
    return Lerp(color, INK * 0.8f, amount).WithAlpha(color.a);
}
constexpr Color Lighter(Color color, float amount) { return Lerp(color, WHITE, amount).WithAlpha(color.a); }

}  // namespace bauble::kit
