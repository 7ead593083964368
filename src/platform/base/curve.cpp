/*
 * Builds curves from points by giving each key slopes, then evaluates them as cubic Hermite
 * pieces. Smooth starts from the slopes that Linear finds and blends them at each key.
 */
#include "platform/base/curve.h"

#include <algorithm>

namespace bauble {

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    for (Vec2 point : points) {
        Key key{point.x, point.y};
        // Points that share a time get no slope, which avoids dividing by zero and makes a jump.
        if (!keys.empty() && key.time > keys.back().time) {
            key.inSlope = keys.back().outSlope =
                (key.value - keys.back().value) / (key.time - keys.back().time);
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve.keys) {
        // The harmonic mean of the two slopes cannot overshoot, and is zero at a peak or an end.
        const float product = key.inSlope * key.outSlope;
        // Slopes 1 and 3 become 2 * 3 / 4 = 1.5.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` is above zero and, at a jump, the later
    // key's value wins.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    const Key& a = after[-1];
    const Key& b = *after;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float s = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. From (0, 0) to (2, 4) with both slopes
    // 2, time 0.5 gives 0.625 + 0.375 = 1.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * s * (a.outSlope * s - b.inSlope * t);
}

}  // namespace bauble
