// How the framework's value types print the values that they hold.
#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/layer.h"
#include "platform/ui/sprite.h"

namespace bauble::KR::Core {

inline std::string ToText(int value) { return std::to_string(value); }
// Prints the shortest text that reads back as the same float: 2.5 gives "2.5", where
// std::to_string would give "2.500000".
inline std::string ToText(float value) { return fmt::format("{}", value); }
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(Vec2 value) { return fmt::format("({}, {})", value.x, value.y); }
inline std::string ToText(Vec3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }
inline std::string ToText(const Color& value) {
    return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}
// The mask's bits as one decimal number, not a list of layers: bits 0 and 2 set print as "5".
inline std::string ToText(LayerMask value) { return std::to_string(value.Bits()); }
// As x, y, width and height.
inline std::string ToText(const Rect& value) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", value.min.x, value.min.y, value.Size().x,
                       value.Size().y);
}
// Tells only whether a sprite is set, so two different sprites print alike.
inline std::string ToText(const Asset<Sprite>& value) { return value ? "Sprite" : "null"; }

// Exact, part by part: no tolerance.
inline bool SameValue(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
// Takes the types without an overload of their own; for a Color the plain function above is
// preferred. With floats, a NaN is not the same as itself.
template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}

}  // namespace bauble::KR::Core
