/*
 * Samples colour and alpha from two separate key lists with one shared search, then joins the
 * results into a single Color.
 */
#include "platform/base/gradient.h"

#include <algorithm>

namespace bauble {
namespace {

// Between the two keys around `time`, by the key type's value.
template <class Key, class Value>
auto Between(const std::vector<Key>& keys, float time, Value value, decltype(value(keys[0])) none) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return value(keys.front());
    if (time >= keys.back().time) return value(keys.back());
    // For a time strictly between the end keys, this finds the first later key, so a key always
    // stands before it. With keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *(after - 1);
    const float span = after->time - from.time;
    const float t = span > 0 ? (time - from.time) / span : 1;
    return value(from) + (value(*after) - value(from)) * t;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    const Vec4 rgb = Between(
        colorKeys, time, [](const ColorKey& key) { return key.color.ToVec4(); }, Vec4(1));
    const float alpha = Between(
        alphaKeys, time, [](const AlphaKey& key) { return key.alpha; }, 1.f);
    return Color{rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace bauble
