// The bottles of the glass necklace. Each lies along z on its own little wooden rest, its base towards -z,
// with its origin on the mat under its middle, and is made of shards of glass that fit together until the
// hammer frees them. Its list and its menu share the ids 0 to 3.
#pragma once

#include <array>

#include "platform/base/color.h"

namespace bauble::workpieces {

struct BottleKind {
    int id;
    const char* key;
    Color glass;
};

inline constexpr std::array<BottleKind, 4> BOTTLES{{
    {0, "bottle_001", Color::Hex(0x5FDDB0)},
    {1, "bottle_002", Color::Hex(0x58C2FF)},
    {2, "bottle_003", Color::Hex(0xFF9F38)},
    {3, "bottle_004", Color::Hex(0xFF8FBF)},
}};

inline constexpr const char* BOTTLE_CONFIG = "BottleConfig";
// From the base to the lip.
inline constexpr float BOTTLE_LENGTH = 0.18f;

}  // namespace bauble::workpieces
