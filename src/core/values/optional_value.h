// A value of authored configuration with a switch that says whether it is in use.
#pragma once

#include <string>
#include <string_view>

#include "core/values/value_text.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace bauble::KR::Core {

class OptionalValueBase {
public:
    virtual ~OptionalValueBase() = default;
};

// A reference-like element type, whose value can be null.
template <class T>
concept NullableValue = requires(const T& value) {
    { static_cast<bool>(value) } -> std::same_as<bool>;
}
&&!std::is_arithmetic_v<T>;

template <class T>
class OptionalValue;

// The name a concrete optional goes by, such as "OptionalInt"; the template's own for other element types.
template <class Optional>
inline constexpr std::string_view OptionalTypeName{};

template <class T>
class OptionalValue : public OptionalValueBase {
public:
    // Not in use, with the type's default.
    OptionalValue() = default;
    explicit OptionalValue(T value) : inUse(true), value(std::move(value)) {}
    // A layer mask given as its bits.
    explicit OptionalValue(int mask) requires std::same_as<T, LayerMask>
        : OptionalValue(LayerMask::FromBits(static_cast<uint32_t>(mask))) {}

    bool InUse() const { return inUse; }
    // Leaves the value as it is.
    void SetInUse(bool use) { inUse = use; }

    // The default, with a warning, while not in use.
    T Value() const {
        if (inUse) return value;
        LogNotInUse();
        return T{};
    }
    // Ignored, with a warning, while not in use.
    void SetValue(T newValue) {
        if (!inUse) {
            LogNotInUse();
            return;
        }
        value = std::move(newValue);
    }

    // The stored value is shown also while not in use.
    virtual std::string ToString() const {
        return fmt::format("InUse: {}, Value: {}", inUse ? "True" : "False", ToText(value));
    }
    void LogNotInUse() const {
        constexpr std::string_view named = OptionalTypeName<OptionalValue>;
        Log::Warning("{}: NOT in use!", named.empty() ? TypeName<OptionalValue>() : std::string(named));
    }

    // Two that are both out of use are equal whatever they hold.
    bool ValueIsEquals(const OptionalValue* other) const {
        if (!other || inUse != other->inUse) return false;
        if (!inUse) return true;
        if constexpr (NullableValue<T>) {
            const bool empty = !static_cast<bool>(value);
            const bool otherEmpty = !static_cast<bool>(other->value);
            if (empty || otherEmpty) return empty && otherEmpty;
        }
        return ValueNonNullIsEquals(other->Value());
    }
    static bool ValueIsEquals(const OptionalValue* p1, const OptionalValue* p2) {
        return p1 ? p1->ValueIsEquals(p2) : p2 == nullptr;
    }
    // The element type's own equality: exact, and identity for a sprite.
    virtual bool ValueNonNullIsEquals(const T& otherValue) const { return SameValue(value, otherValue); }

private:
    bool inUse = false;
    T value{};
};

using OptionalInt = OptionalValue<int>;
using OptionalFloat = OptionalValue<float>;
using OptionalString = OptionalValue<std::string>;
using OptionalVector2 = OptionalValue<Vec2>;
using OptionalVector3 = OptionalValue<Vec3>;
using OptionalColor = OptionalValue<Color>;
using OptionalLayerMask = OptionalValue<LayerMask>;
using OptionalRect = OptionalValue<Rect>;
using OptionalSprite = OptionalValue<Asset<Sprite>>;

template <>
inline constexpr std::string_view OptionalTypeName<OptionalInt> = "OptionalInt";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalFloat> = "OptionalFloat";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalString> = "OptionalString";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalVector2> = "OptionalVector2";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalVector3> = "OptionalVector3";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalColor> = "OptionalColor";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalLayerMask> = "OptionalLayerMask";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalRect> = "OptionalRect";
template <>
inline constexpr std::string_view OptionalTypeName<OptionalSprite> = "OptionalSprite";

}  // namespace bauble::KR::Core
