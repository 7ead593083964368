// The spoons that a ring is bent from.
//
// A spoon lies with its handle's tip at its origin, its top up and its length along -z: the handle runs from
// z = 0 to -HANDLE_LENGTH, then the neck and the bowl. The handle is a bar THICKNESS thick under a raised
// pattern PATTERN_HEIGHT high; grinding the pattern off leaves a flat band, which the bend turns outwards.
// The spoon's model and its cut-off part each play a mesh sequence (platform/animation) of one layout:
//   0 .. CUT_TIME_END       the cut, the handle cut at CUT_START_LENGTH less CUT_DISTANCE_TO_TIME a unit of
//                           time; the cut-off part holds the rest, so that the two make the whole spoon
//   GRIND_TIME and beyond   the handle cut at CUT_LENGTH and ground GRIND_DISTANCE_TO_TIME a unit of time
// A correct cut is CUT_LENGTH long, just under the length that the bend closes into a ring the size of the
// nut ring.
#pragma once

#include <array>

#include "platform/base/color.h"

namespace bauble::workpieces {

struct SpoonKind {
    // In the spoon list, in the menu and as an index into the spark colours.
    int id;
    const char* key;
    Color metal;
    Color stain;
    Color sparks;
};

inline constexpr std::array<SpoonKind, 6> SPOONS{{
    {0, "Spoon_0", Color::Hex(0xD5DAE6), Color::Hex(0x8A7A62), Color::Hex(0xFFE9A8)},
    {1, "Spoon_1", Color::Hex(0xFFC83D), Color::Hex(0x7A6235), Color::Hex(0xFFC83D)},
    {2, "Spoon_2", Color::Hex(0xF2A97E), Color::Hex(0x5FB89A), Color::Hex(0xFF9A6B)},
    {3, "Spoon_3", Color::Hex(0xA9AEC7), Color::Hex(0x6B6258), Color::Hex(0xE6ECFF)},
    {4, "Spoon_4", Color::Hex(0xFFB5D0), Color::Hex(0x8F5F6E), Color::Hex(0xFFB5D0)},
    {5, "Spoon_5", Color::Hex(0xE6B85C), Color::Hex(0x6E5A34), Color::Hex(0xFFE08A)},
}};

inline constexpr const char* SPOON_CONFIG = "SpoonConfig";
inline constexpr const char* SPOON_SPARK_COLORS = "LineCutParticleColorConfig";

inline constexpr float THICKNESS = 0.0065f;
inline constexpr float PATTERN_HEIGHT = 0.003f;
inline constexpr float HANDLE_LENGTH = 0.285f;
inline constexpr float CUT_LENGTH = 0.2405f;
// How far the spoon slides past the saw while it may be cut, and where the correct cut lies on that way.
inline constexpr float CUT_TRAVEL = 0.045f;
inline constexpr float CUT_AT_TRAVEL = 0.025f;
inline constexpr float CUT_START_LENGTH = CUT_LENGTH + CUT_AT_TRAVEL;
inline constexpr float CUT_DISTANCE_TO_TIME = 0.1f;
inline constexpr float CUT_TIME_END = CUT_TRAVEL / CUT_DISTANCE_TO_TIME;
inline constexpr float GRIND_TIME = 0.5f;
inline constexpr float GRIND_DISTANCE_TO_TIME = 0.01f;
// The exact cut, and the exact cut ground flat.
inline constexpr float CUT_EXACT_TIME = GRIND_TIME;
inline constexpr float GRIND_EXACT_TIME = GRIND_TIME + PATTERN_HEIGHT / GRIND_DISTANCE_TO_TIME;

}  // namespace bauble::workpieces
