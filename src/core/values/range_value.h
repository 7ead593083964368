// A pair of authored values, from and to. Nothing orders or checks them: `from` may be the larger.
#pragma once

#include <string>

#include "core/values/value_text.h"

namespace bauble::KR::Core {

class RangeValueBase {
public:
    virtual ~RangeValueBase() = default;
};

template <class T>
class RangeValue : public RangeValueBase {
public:
    RangeValue(T from, T to) : from(std::move(from)), to(std::move(to)) {}

    virtual std::string ToString() const { return fmt::format("({} <-> {})", ToText(from), ToText(to)); }

    T from;
    T to;
};

using RangeInt = RangeValue<int>;
using RangeFloat = RangeValue<float>;
using RangeVector2 = RangeValue<Vec2>;
using RangeVector3 = RangeValue<Vec3>;
using RangeColor = RangeValue<Color>;

}  // namespace bauble::KR::Core
