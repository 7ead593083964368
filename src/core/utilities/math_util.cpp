#include "core/utilities/math_util.h"

#include <cmath>

namespace bauble::KR::Core::MathUtil {

bool Approximately(float a, float b, float errorRange) { return std::abs(a - b) <= errorRange; }

float WrapAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    // Taking whole turns off first keeps a huge angle from turning one step at a time; the remainder keeps
    // its sign, so 540 still gives 180 and -540 gives -180.
    angle = std::fmod(angle, 360.f);
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

}  // namespace bauble::KR::Core::MathUtil
