/*
 * Implements the maths for angles, rotations, rays and boxes on top of GLM. Most functions answer
 * degenerate input with a plain value instead of dividing by zero, and the rotation builders lean
 * on that: they pass through Normalized, which yields zero for a vector without direction, and
 * then test for it.
 */
#include "platform/base/math.h"

#include <cmath>

namespace bauble {
namespace {

constexpr float TINY = 1e-12f;

float WrapDegrees(float radians) {
    const float wrapped = Repeat(Degrees(radians), 360);
    // Rounding must not turn "no turn" into 359.99997.
    return wrapped > 360 - 1e-3f ? 0 : wrapped;
}

// Near the vertical, a cross product with UP would vanish, so FORWARD stands in. The sign makes UP
// and -UP both give RIGHT.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(
        glm::cross(std::abs(direction.y) < 0.9f ? UP : -FORWARD * glm::sign(direction.y), direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + glm::sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxStep, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Value -30 with length 360 gives 330. A tiny negative value can round up to the length
    // itself, and that becomes 0, as does not-a-number.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat Euler(Vec3 angles) {
    return glm::angleAxis(Radians(angles.y), UP) * glm::angleAxis(Radians(angles.x), RIGHT) *
           glm::angleAxis(Radians(angles.z), FORWARD);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // This undoes the order used by Euler: the third column is (sin y cos x, -sin x, cos y cos x).
    // As cosX is never negative, x stays within 90 degrees of level, so Euler(100, 0, 0) comes
    // back as about (80, 180, 180).
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(Radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 side = glm::cross(Normalized(up), z);
    // The side vanishes when up is zero or parallel to forward, and then any perpendicular serves.
    const Vec3 x = glm::length(side) > 1e-5f ? Normalized(side) : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // Opposite directions have no usable cross product, so AngleAxis would see a zero axis and not
    // turn at all.
    if (glm::dot(from, to) < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return AngleAxis(Angle(from, to), glm::cross(from, to));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // Measured in lengths of the direction: from height 10 with direction (0, -2, 0), a floor at 0
    // is at 5.
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Points on any face count as inside, while Rect::Contains leaves out its maximum edges.
bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up each axis's furthest reach without visiting eight corners: a cube of
    // half size 1 turned 45 degrees about y reaches about 1.414 along x.
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

}  // namespace bauble
