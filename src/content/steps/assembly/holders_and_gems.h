// The holders and gems that finish a ring, shared by the menu step and the trays.
#pragma once

#include <string>

namespace bauble::assembly {

inline constexpr int HOLDER_COUNT = 6;
inline constexpr int GEM_COUNT = 8;
inline constexpr int COLOR_COUNT = 4;
// Before the models' scale. A holder's origin is its foot, which sits on the ring, and a gem sits at its
// holder's origin: its stone lies the seat's height above its own.
inline constexpr float SEAT_HEIGHT = 0.0068f;
inline constexpr float GEM_RADIUS = 0.0062f;

// Template keys.
std::string HolderKey(int id);
std::string GemKey(int id);

// Asset keys of the lists.
inline constexpr char PEDESTAL_CONFIG[] = "PedestalConfig";
inline constexpr char JEWEL_CONFIG[] = "JewelConfig";
inline constexpr char HOLDER_MATERIALS[] = "HolderMaterialConfig";
inline constexpr char JEWEL_MATERIALS[] = "JewelMaterialConfig";

}  // namespace bauble::assembly
