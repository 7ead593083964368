// The holders and gems that finish a ring, shared by the menu step and the trays.
#pragma once

#include <string>

namespace bauble::assembly {

inline constexpr int HOLDER_COUNT = 6;
inline constexpr int GEM_COUNT = 8;
inline constexpr int COLOR_COUNT = 4;
// A holder's origin is the foot that sits on the ring; a gem's is the seat, where it lies in its holder.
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
