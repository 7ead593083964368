// A dictionary and a hash set that a serialiser of plain lists can store: before storing they copy their
// contents into lists, and after loading they rebuild themselves from those lists. Between the two calls the
// lists are stale.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace bauble::KR::Core {

template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        keys.reserve(this->size());
        values.reserve(this->size());
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Entries beyond the shorter list are dropped. Of a key stored twice the first wins, with a warning.
    void OnAfterDeserialize() {
        this->clear();
        const size_t count = std::min(keys.size(), values.size());
        for (size_t i = 0; i < count; ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                Log::Warning("{}->OnAfterDeserialize: key at [{}] is stored twice, keep the first.",
                             TypeName<SerializableDictionary>(), i);
            }
        }
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
};

template <class T>
class SerializableHashSet : public std::unordered_set<T> {
public:
    void OnBeforeSerialize() {
        values.clear();
        values.reserve(this->size());
        values.insert(values.end(), this->begin(), this->end());
    }

    // Repeated entries become one member.
    void OnAfterDeserialize() {
        this->clear();
        this->insert(values.begin(), values.end());
    }

    std::vector<T> values;
};

}  // namespace bauble::KR::Core
