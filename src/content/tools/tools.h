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
//
// A hammer's origin is the end of its handle, where it is held and about whose x it swings. The handle runs
// along +z to the head, HAMMER_REACH away, whose striking face lies HAMMER_FACE_DROP below the handle's axis;
// so at a place HAMMER_FACE_DROP above the glass and HAMMER_REACH behind the blow, the face meets the glass
// when the swing's angle is 0. Its six skins are listed by the same ids as the saws'.
#pragma once

#include <array>

namespace bauble::tools {

inline constexpr std::array<const char*, 6> SAWS{"cutter_001", "cutter_002", "cutter_003",
                                                 "cutter_004", "cutter_005", "cutter_006"};
inline constexpr std::array<const char*, 6> GRINDERS{"abraser_001", "abraser_002", "abraser_003",
                                                     "abraser_004", "abraser_005", "abraser_006"};

inline constexpr std::array<const char*, 6> HAMMERS{"hammer_001", "hammer_002", "hammer_003",
                                                    "hammer_004", "hammer_005", "hammer_006"};
inline constexpr const char* HAMMER_CONFIG = "HammerConfig";

inline constexpr float HAMMER_REACH = 0.15f;
inline constexpr float HAMMER_FACE_DROP = 0.024f;

inline constexpr float SAW_CLEAR_X = 0.06f;
inline constexpr float SAW_CLEAR_Y = 0.095f;
inline constexpr float GRINDER_WHEEL_WIDTH = 0.026f;

}  // namespace bauble::tools
