// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero and rotations at
// the identity.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace bauble {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Vec3 ONE{1, 1, 1};

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }

// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// The three clamp `t` to 0..1. Rotations take the shorter way; Lerp normalises, Slerp keeps an even speed.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

// Goes at most `maxStep` and never past `to`.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// The reverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float angle, Vec3 axis);
// Turns z onto `forward` with y as near to `up` as can be. Finite for any input.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
// The shortest turn from one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 point;
    Vec3 normal = UP;

    // How far along the ray the plane lies; nothing when the ray runs along it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    void Encapsulate(Vec3 point);
    // The box around this one's transformed corners.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace bauble
