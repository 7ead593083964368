/*
 * Clamps `t` and picks the curve by the enumeration's value, so the table and the enumeration must
 * change together.
 */
#include "platform/tweens/ease.h"

#include <glm/gtx/easing.hpp>
#include <iterator>

#include "platform/base/math.h"

namespace bauble {

float Eased(Ease ease, float t) {
    // In the order of the enumeration.
    static constexpr float (*CURVES[])(const float&) = {
        glm::linearInterpolation, glm::sineEaseIn,       glm::sineEaseOut,        glm::sineEaseInOut,
        glm::quadraticEaseIn,     glm::quadraticEaseOut, glm::quadraticEaseInOut, glm::cubicEaseIn,
        glm::cubicEaseOut,        glm::cubicEaseInOut,   glm::quinticEaseIn,      glm::quinticEaseOut,
        glm::quinticEaseInOut,    glm::backEaseIn,       glm::backEaseOut,        glm::backEaseInOut,
        glm::elasticEaseIn,       glm::elasticEaseOut,   glm::elasticEaseInOut,   glm::bounceEaseIn,
        glm::bounceEaseOut,       glm::bounceEaseInOut};
    // Compares the count only; two curves in the wrong order would still compile.
    static_assert(std::size(CURVES) == static_cast<size_t>(Ease::InOutBounce) + 1);

    t = Clamp01(t);
    // The ends bypass the curves, whose rounding could otherwise miss 0 or 1 by a little.
    return t == 0 || t == 1 ? t : CURVES[static_cast<size_t>(ease)](t);
}

}  // namespace bauble
