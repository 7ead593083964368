/*
 * Finds places on a smooth path by relative length. table() samples the curve in local space and
 * adds up the distances, local() looks up a length there and interpolates between two samples, and
 * Evaluate() and Tangent() bring the result into the world. Since the table is local, moving the
 * node does not rebuild it. A SplineFollower only keeps a relative position and asks its spline
 * for the rest.
 */
#include "platform/animation/spline.h"

#include <algorithm>

namespace bauble {
namespace {

constexpr int SAMPLES_PER_SEGMENT = 24;

// A Catmull-Rom segment from b to c, with a and d its neighbours.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float s) {
    // At s = 0 this gives b and at s = 1 it gives c, so neighbouring segments meet in their shared
    // point.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * ((2.f * b) + (c - a) * s + (2.f * a - 5.f * b + 4.f * c - d) * s2 +
                   (3.f * b - a - 3.f * c + d) * s3);
}

}  // namespace

const Spline::Table& Spline::table() const {
    // The points are public and can change unnoticed, so they are compared by value. An untouched
    // cache equals an empty path, and only its lack of samples shows that it was never built.
    if (cache.points == points && cache.closed == closed && !cache.samples.empty()) return cache;
    cache.points = points;
    cache.closed = closed;
    cache.samples.clear();
    cache.lengths.clear();
    const int count = std::ssize(points);
    if (count < 2) {
        // Even an empty path gets one sample, which local() relies on.
        cache.samples.push_back(count == 1 ? points[0] : Vec3(0));
        cache.lengths.push_back(0);
        return cache;
    }
    const auto at = [&](int i) {
        // The remainder of a negative number is negative, hence the added count: with 4 points, -1
        // becomes 3 and 5 becomes 1.
        if (closed) return points[((i % count) + count) % count];
        // Beyond the ends the path goes straight on, so it meets its end points head on.
        if (i < 0) return 2.f * points[0] - points[1];
        if (i >= count) return 2.f * points[count - 1] - points[count - 2];
        return points[i];
    };
    const int segments = closed ? count : count - 1;
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 0; step < SAMPLES_PER_SEGMENT; ++step) {
            const float s = static_cast<float>(step) / SAMPLES_PER_SEGMENT;
            cache.samples.push_back(
                CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), s));
        }
    }
    // Each segment leaves out its end, where the next one starts, so the last end is added here.
    // Three open points give 2 * 24 + 1 = 49 samples.
    cache.samples.push_back(closed ? points[0] : points[count - 1]);
    cache.lengths.push_back(0);
    for (size_t i = 1; i < cache.samples.size(); ++i) {
        cache.lengths.push_back(cache.lengths.back() + glm::distance(cache.samples[i - 1], cache.samples[i]));
    }
    return cache;
}

Vec3 Spline::local(float t, Vec3* direction) const {
    const Table& path = table();
    if (path.samples.size() < 2) {
        if (direction) *direction = FORWARD;
        return path.samples.front();
    }
    const float total = path.lengths.back();
    const float wanted = std::clamp(t, 0.f, 1.f) * total;
    auto next = std::upper_bound(path.lengths.begin(), path.lengths.end(), wanted);
    // With lengths 0, 2 and 6, a t of 0.5 wants 3, so i is 2 and along is 0.25. At t = 1 no length
    // lies beyond, and the clamp picks the last piece.
    size_t i = std::clamp<size_t>(next - path.lengths.begin(), 1, path.samples.size() - 1);
    const float span = path.lengths[i] - path.lengths[i - 1];
    // The span is 0 when all points coincide.
    const float along = span > 0.f ? (wanted - path.lengths[i - 1]) / span : 0.f;
    if (direction) *direction = path.samples[i] - path.samples[i - 1];
    return glm::mix(path.samples[i - 1], path.samples[i], along);
}

Vec3 Spline::Evaluate(float t) const {
    return points.empty() ? node->Position() : node->TransformPoint(local(t, nullptr));
}

Vec3 Spline::Tangent(float t) const {
    Vec3 direction{};
    local(t, &direction);
    // The 0 leaves out the node's translation, which has no meaning for a direction.
    const Vec3 world = Normalized(Vec3(node->LocalToWorld() * Vec4(direction, 0)));
    return world == Vec3(0) ? node->TransformDirection(FORWARD) : world;
}

float Spline::Length() const {
    const Table& path = table();
    float length = 0;
    for (size_t i = 1; i < path.samples.size(); ++i) {
        // Measured between world points, as the lengths in the table leave out the node's scale.
        length +=
            glm::distance(node->TransformPoint(path.samples[i - 1]), node->TransformPoint(path.samples[i]));
    }
    return length;
}

void SplineFollower::SetPosition(float t) {
    position = std::clamp(t, 0.f, 1.f);
    Place();
}

void SplineFollower::Place() {
    if (!spline) return;
    node->SetPosition(spline->Evaluate(position));
    if (orient) node->SetRotation(LookRotation(spline->Tangent(position)));
}

}  // namespace bauble
