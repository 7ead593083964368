// Copies that share nothing with their originals. The serialising ones need to_json and from_json for the
// type, and take only the fields that those name.
#pragma once

#include "platform/base/asset.h"
#include "platform/base/json.h"

namespace bauble::DeepCloneTool {
namespace detail {

// FromXml reads only what ToXml writes.
std::string ToXml(const Json& value);
Json FromXml(std::string_view xml);

}  // namespace detail

template <class T>
T CloneByBinary(const T& original) {
    return Json::from_cbor(Json::to_cbor(Json(original))).get<T>();
}

template <class T>
T CloneByXml(const T& original) {
    return detail::FromXml(detail::ToXml(Json(original))).get<T>();
}

// Takes every field, as the type's own copy does. An Asset gets a new object, also inside a list.
template <class T>
T CloneByFields(const T& original) {
    return original;
}

template <class T>
Asset<T> CloneByFields(const Asset<T>& original) {
    return original ? MakeAsset<T>(*original) : nullptr;
}

template <class T>
std::vector<T> CloneByFields(const std::vector<T>& original) {
    std::vector<T> copy;
    copy.reserve(original.size());
    for (const T& element : original) copy.push_back(CloneByFields(element));
    return copy;
}

}  // namespace bauble::DeepCloneTool
