// The skins of the saw and the grinder: six of each, by key, each listed under the id of its skin number less
// one (SawConfig, AbraserConfig).
//
// A saw's origin is the bottom of its teeth, in the middle of the blade; the blade lies in the xy plane,
// which is the cut plane, with the teeth along x. Everything but the blade keeps more than SAW_CLEAR_X from
// the origin along x or more than SAW_CLEAR_Y above it, so that only the blade enters a nut that lies along z
// under it. Its child "SparkPoint" marks where sparks fly from.
//
// A grinder's origin is the bottom of its wheel, on the face of the wheel nearest the camera; the wheel turns
// about x and reaches GRINDER_WHEEL_WIDTH along +x, over the whole width of a ring whose axis runs along x.
// Nothing of it lies below the origin. Its child "SparkPoint" marks where the wheel meets the ring.
#pragma once

#include <array>

namespace bauble::tools {

inline constexpr std::array<const char*, 6> SAWS{"cutter_001", "cutter_002", "cutter_003",
                                                 "cutter_004", "cutter_005", "cutter_006"};
inline constexpr std::array<const char*, 6> GRINDERS{"abraser_001", "abraser_002", "abraser_003",
                                                     "abraser_004", "abraser_005", "abraser_006"};

inline constexpr float SAW_CLEAR_X = 0.06f;
inline constexpr float SAW_CLEAR_Y = 0.095f;
inline constexpr float GRINDER_WHEEL_WIDTH = 0.026f;

}  // namespace bauble::tools
