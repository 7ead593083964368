#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace bauble {

// A smooth path through its points, which lie in its node's space. It passes through every point, and a
// closed path runs on from the last back to the first. Positions along it are relative lengths, 0 at the
// start and 1 at the end, so that equal steps cover equal distances.
class Spline : public Component {
public:
    std::vector<Vec3> points;
    bool closed = false;

    // In the world. With no point both are the node's position and forward; with one, that point.
    Vec3 Evaluate(float t) const;
    // Of unit length, along the direction of travel.
    Vec3 Tangent(float t) const;
    // In the world; it follows the node's scale.
    float Length() const;

    COPIED_FIELDS(Component, points, closed)

private:
    struct Table {
        std::vector<Vec3> points;
        bool closed = false;
        // Sampled positions in local space, and the length up to each.
        std::vector<Vec3> samples;
        std::vector<float> lengths;
    };

    // The local position at relative length t, and where it heads.
    Vec3 local(float t, Vec3* direction) const;
    const Table& table() const;

    mutable Table cache;
};

// Keeps its node on a path at a relative position along it. It places the node when the position is set, and
// again after the updates of each frame, so the path may move.
class SplineFollower : public Component {
public:
    // Set by content or at run time; without it the node stays where it is.
    OptionalRef<Spline> spline;
    // Turns the node's forward along the path, its up as near the world's up as can be.
    bool orient = true;

    // Clamped to 0..1.
    void SetPosition(float t);
    float GetPosition() const { return position; }
    // Places the node now.
    void Place();

    COPIED_FIELDS(Component, spline, orient, position)

private:
    void LateUpdate() override { Place(); }

    float position = 0;
};

}  // namespace bauble
