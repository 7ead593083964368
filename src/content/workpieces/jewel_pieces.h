// The shapes of glass piece that the laser cuts, and the necklace that each hangs on. A piece lies in its xy
// plane, its face towards -z and its middle at its origin; a necklace's model hangs the piece at its origin,
// in the same pose, with the chain going up and back along +y and +z. Lists and menus share the ids 0 to 3.
#pragma once

#include <array>

namespace bauble::workpieces {

struct PieceKind {
    int id;
    const char* piece;
    const char* necklace;
};

inline constexpr std::array<PieceKind, 4> PIECES{{
    {0, "jewel_piece_001", "necklace_001"},
    {1, "jewel_piece_002", "necklace_002"},
    {2, "jewel_piece_003", "necklace_003"},
    {3, "jewel_piece_004", "necklace_004"},
}};

inline constexpr const char* NECKLACE_CONFIG = "NecklaceConfig";
// The glass's thickness.
inline constexpr float PIECE_THICKNESS = 0.006f;

}  // namespace bauble::workpieces
