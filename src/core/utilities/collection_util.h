// Dictionaries built from lists, lookups that fall back to a default, and lists of one repeated value.
// A dictionary is any map with the interface of std::map or std::unordered_map.
#pragma once

#include <vector>

#include "platform/base/random.h"

namespace bauble::KR::Core {

template <class D>
concept Dictionary = requires(D dict, typename D::key_type key) {
    typename D::mapped_type;
    dict.find(key);
    dict.emplace(key, typename D::mapped_type{});
};

namespace DictionaryUtil {

template <class List, class Func>
using ResultOf = std::decay_t<std::invoke_result_t<Func, const typename List::value_type&>>;

// Each element under its key, in list order; of two elements with one key the first is kept. Nothing for no
// list.
template <class List, class KeyFunc>
auto Create(const List* values, KeyFunc keyFunc)
    -> std::optional<std::unordered_map<ResultOf<List, KeyFunc>, typename List::value_type>> {
    if (!values) return std::nullopt;
    std::unordered_map<ResultOf<List, KeyFunc>, typename List::value_type> dict(values->size());
    for (const auto& element : *values) dict.emplace(keyFunc(element), element);
    return dict;
}
template <class List, class KeyFunc, class ValueFunc>
auto Create(const List* contents, KeyFunc keyFunc, ValueFunc valueFunc)
    -> std::optional<std::unordered_map<ResultOf<List, KeyFunc>, ResultOf<List, ValueFunc>>> {
    if (!contents) return std::nullopt;
    std::unordered_map<ResultOf<List, KeyFunc>, ResultOf<List, ValueFunc>> dict(contents->size());
    for (const auto& element : *contents) dict.emplace(keyFunc(element), valueFunc(element));
    return dict;
}

// With each value, or with each key and value, in the dictionary's order.
template <Dictionary D, class Action>
void ForEach(const D* dict, Action action) {
    if (!dict) return;
    if constexpr (std::constructible_from<bool, const Action&>) {
        if (!action) return;
    }
    for (const auto& [key, value] : *dict) {
        if constexpr (std::invocable<Action, const typename D::key_type&, const typename D::mapped_type&>) {
            action(key, value);
        } else {
            action(value);
        }
    }
}

// Adds the value type's default when the key is missing.
template <Dictionary D>
typename D::mapped_type GetOrAddDefaultValue(D* dict, const typename D::key_type& key) {
    if (!dict) return {};
    return dict->try_emplace(key).first->second;
}
// Adds a new value made by its constructor without arguments when the key is missing.
template <Dictionary D>
typename D::mapped_type GetOrAddNewValue(D* dict, const typename D::key_type& key) {
    if (!dict) return {};
    auto found = dict->find(key);
    if (found == dict->end()) found = dict->emplace(key, typename D::mapped_type()).first;
    return found->second;
}
// The default when the dictionary or the key is missing.
template <Dictionary D>
typename D::mapped_type GetValue(const D* dict, const typename D::key_type& key) {
    if (!dict) return {};
    const auto found = dict->find(key);
    return found == dict->end() ? typename D::mapped_type{} : found->second;
}

}  // namespace DictionaryUtil

// The same functions, for calls that read as the dictionary's own.
namespace DictionaryExtensions {
using DictionaryUtil::ForEach;
using DictionaryUtil::GetOrAddDefaultValue;
using DictionaryUtil::GetOrAddNewValue;
using DictionaryUtil::GetValue;
}  // namespace DictionaryExtensions

namespace ListUtil {

template <class T>
std::vector<T> Create(int count, const T& value) {
    return std::vector<T>(static_cast<size_t>(std::max(count, 0)), value);
}
// The framework's arrays are vectors too: this is Create under the name that callers know.
template <class T>
std::vector<T> CreateArray(int count, const T& value) {
    return Create(count, value);
}
// The default for no list or an empty one.
template <class T>
T GetRandomItem(const std::vector<T>* list) {
    if (!list || list->empty()) return T{};
    return (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
}

}  // namespace ListUtil
}  // namespace bauble::KR::Core
