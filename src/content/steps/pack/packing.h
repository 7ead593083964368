// The gift boxes and where they stand.
#pragma once

#include <fmt/format.h>

#include "content/stage/stage.h"

namespace bauble::packing {

// The keys of the two box sets, as the pack step loads them; each box also has a template of its own.
inline constexpr const char* RING_BOX_SET = "PackingBox_Ring";
inline constexpr const char* NECKLACE_BOX_SET = "PackingBox_Necklace";
inline std::string BoxKey(const char* set, int id) { return fmt::format("{}_{}", set, id); }

inline constexpr int RING_BOX_COUNT = 3;
inline constexpr int NECKLACE_BOX_COUNT = 3;
// Every colour of the colour table for a ring; the first nine for a necklace.
inline constexpr int RING_COLOR_COUNT = 12;
inline constexpr int NECKLACE_COLOR_COUNT = 9;

// The boxes are modelled at the size of real ones; under the packing camera they are shown this much larger.
inline constexpr float BOX_SCALE = 1.4f;
// Under the ring where the show leaves it, so that it stands in the box's slit.
inline const Vec3 RING_BOX_PLACE = stage::SHOW_POSITION - Vec3(0, 0.1f, 0);
inline const Vec3 NECKLACE_BOX_PLACE = stage::SHOW_POSITION - Vec3(0, 0.13f, 0);

}  // namespace bauble::packing
