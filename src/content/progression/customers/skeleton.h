// The measures and joints that every figure shares, so that one set of clips moves them all.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace bauble::people {

// About the feet, on the figure's right side.
inline const Vec3 HIPS{0, 0.6f, 0};
inline const Vec3 LEG_JOINT{0.075f, 0.58f, 0};
inline const Vec3 SHOULDER{0.165f, 1.0f, 0};
inline const Vec3 NECK{0, 1.12f, 0};
inline const Vec3 HEAD_CENTRE{0, 1.335f, 0.01f};

inline const Vec3 HEAD_RADII{0.235f, 0.22f, 0.215f};
inline constexpr float UPPER_ARM_LENGTH = 0.19f;
inline constexpr float FOREARM_LENGTH = 0.18f;

// A side is the sign of its x.
inline constexpr float LEFT_SIDE = -1;
inline constexpr float RIGHT_SIDE = 1;

inline std::string Sided(const char* joint, float side) { return joint + std::string(side < 0 ? "L" : "R"); }

// Each has a node with its mouth and brows, of which one shows at a time.
enum class Mood { Content, Delighted, Cross };
inline constexpr Mood MOODS[] = {Mood::Content, Mood::Delighted, Mood::Cross};

inline const char* NodeName(Mood mood) {
    constexpr const char* NAMES[] = {"Content", "Delighted", "Cross"};
    return NAMES[static_cast<int>(mood)];
}

}  // namespace bauble::people
