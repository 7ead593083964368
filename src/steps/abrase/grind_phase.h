#pragma once

#include <optional>

namespace bauble {

// Where a grind stands on its phase bar, from four depths: p1 where the grinder first touched, p2 and p3 the
// top and the floor of the perfect band, p4 the deepest it may go. The bar runs from 0 to 1 down to the band,
// from 1 to 2 through it, from 2 to 3 beyond it, and stays at 3 from p4 on. The nut's band holds its floor;
// the spoon's leaves it to the part beyond.
struct GrindPhase {
    // Empty before the first touch, and wherever the depth is off the bar: the bar keeps what it showed.
    std::optional<float> progress;
    bool perfect = false;
};

inline GrindPhase MeasureGrindPhase(float cur, float p1, float p2, float p3, float p4, bool bandHoldsFloor) {
    if (p1 <= 0) return {};
    if (p2 < cur && cur <= p1) return {(p1 - cur) / (p1 - p2)};
    const bool aboveFloor = bandHoldsFloor ? p3 <= cur : p3 < cur;
    if (aboveFloor && cur <= p2) return {1 + (p2 - cur) / (p2 - p3), true};
    if (!aboveFloor && p4 < cur) return {2 + (p3 - cur) / (p3 - p4)};
    if (cur <= p4) return {3};
    return {};
}

}  // namespace bauble
