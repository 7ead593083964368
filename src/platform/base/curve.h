#pragma once

#include <vector>

#include "platform/base/math.h"

namespace bauble {

// An authored function of one value: cubic pieces between keys, and constant before the first and after the
// last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    // Zero everywhere.
    Curve() = default;
    // Keys, like the points below, come in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    // Straight lines between (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    // Smoothly through (time, value) points, level at both ends and never beyond its neighbouring points.
    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve Constant(float value) { return Curve({Key{0, value}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace bauble
