// The nuts that a ring is made from, and the ring that the grinder makes of each.
//
// Every nut and the ring share one mesh layout (kit/swept.h), so the grinder can blend any nut into the ring
// vertex by vertex. The bore runs along the mesh's z and the mesh is centred on its origin. The section has
// these stations, in order:
//   0..20   the outside, from z = -NUT_HALF_LENGTH to +NUT_HALF_LENGTH (the ends being the chamfers' rims)
//   21..25  the +z face, from its rim to the bore (21 doubles 20, for the crease)
//   26..66  the bore, thread and all, from +z down to -z, a millimetre apart (26 doubles 25)
//   67..71  the -z face, from the bore to its rim (67 doubles 66; 71 is where 0 is)
// On the ring, the outside stations within KEPT_HALF_LENGTH of the middle make its outer band and those
// beyond round its edges; the faces make its sides; the bore makes its inner band and edges. So a nut cut
// through at about +-CUT_OFFSET, its cut-off ends pressed flat onto the cuts, turns into the ring with no
// vertex left over. The UV square holds two strips, each half the way round (v below 0.5 from 0 to 180
// degrees about z, from +x towards +y; above 0.5 the other half), with v along the section as on the ring: no
// two places share a texel.
#pragma once

#include <array>

#include "content/kit/materials.h"

namespace bauble::workpieces {

struct NutKind {
    // In the nut list, in the menu and as an index into the spark colours.
    int id;
    const char* key;
    Color metal;
    // Rust, tarnish or verdigris.
    Color stain;
    // The fresh metal that a cut shows.
    Color cutColor;
    // What the saw throws off it.
    Color sparks;
};

inline constexpr std::array<NutKind, 3> NUTS{{
    {0, "Nut_Steel", Color::Hex(0xA9AFBB), Color::Hex(0xA8623A), Color::Hex(0xF2F6FF), Color::Hex(0xFFE9A8)},
    {1, "Nut_Brass", Color::Hex(0xD8B25A), Color::Hex(0x7A6235), Color::Hex(0xFFE7A0), Color::Hex(0xFFC83D)},
    {2, "Nut_Copper", Color::Hex(0xD08458), Color::Hex(0x5FB89A), Color::Hex(0xFFC7A3), Color::Hex(0xFF9A6B)},
}};

// The ring that the grind step blends the nut into.
inline constexpr const char* FINAL_RING = "NutFinalRing";

inline constexpr float NUT_HALF_LENGTH = 0.02f;
// The local z of the two cut marks.
inline constexpr float CUT_OFFSET = 0.009f;
inline constexpr float KEPT_HALF_LENGTH = 0.0098f;
inline constexpr float RING_RADIUS = 0.037f;
inline constexpr float RING_WIDTH = 0.015f;
inline constexpr float RING_INNER_RADIUS = 0.0305f;

inline constexpr int SECTION_STATIONS = 72;
inline constexpr int SIDES = 60;

// The shader of raw stock: "_DirtyOpaque" from 1, stained and dull, to 0, clean; "_PaintableTex" shows fresh
// metal in its colour where it is painted, as on a cut face.
Asset<Material> RawMetal(Color color, Color stain);

}  // namespace bauble::workpieces
