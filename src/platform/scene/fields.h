// How a component tells which of its fields a copy takes.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/event.h"

// Inside a component, once: its direct base class, then the fields that a copy takes. These are the authored
// fields and the results that later steps read. A Ref into the copied tree points into the copy, also inside
// a vector, an array or a record that has RECORD_FIELDS; an Event keeps what content bound to it; anything
// else is assigned. A component without such fields needs no declaration.
#define COPIED_FIELDS(Base, ...)                            \
    void ListFields(::bauble::FieldList& fields) override { \
        Base::ListFields(fields);                           \
        fields.Add(#__VA_ARGS__, __VA_ARGS__);              \
    }

// Inside a plain record that holds a Ref and lies in a copied field: all of the record's fields.
#define RECORD_FIELDS(...) \
    void ListFields(::bauble::FieldList& fields) { fields.Add(#__VA_ARGS__, __VA_ARGS__); }

namespace bauble {

// From each node and component of a copied tree to its copy.
class CopyMap {
public:
    void Add(ObjectId original, ObjectId copy) { copies[original] = copy; }

    // The copy of what lies inside the tree; anything else as it is.
    template <class T>
    Ref<T> operator()(Ref<T> original) const {
        return Ref<T>::FromId(find(original.Id()));
    }

private:
    ObjectId find(ObjectId original) const;

    std::map<ObjectId, ObjectId> copies;
};

// The declared fields of one object.
class FieldList {
public:
    // `names` is the fields' names with commas between them.
    template <class... T>
    void Add(std::string_view names, T&... values) {
        (add(names, &values, &copyErased<T>, &isUnsetErased<T>), ...);
    }

    // Both lists come from objects of one type.
    void CopyFrom(const FieldList& original, const CopyMap& map) const;
    // The fields that hold an empty Ref or Asset which is not optional.
    std::vector<std::string> UnsetNames() const;

private:
    using CopyFunction = void (*)(void* to, void* from, const CopyMap& map);
    using UnsetFunction = bool (*)(void* value);
    struct Field {
        std::string_view name;
        void* value;
        CopyFunction copy;
        UnsetFunction isUnset;
    };

    template <class T>
    static void copyErased(void* to, void* from, const CopyMap& map);
    template <class T>
    static bool isUnsetErased(void* value);
    // Takes the field's name off the front of `names`.
    void add(std::string_view& names, void* value, CopyFunction copy, UnsetFunction isUnset);

    std::vector<Field> fields;
};

namespace detail {

template <class T>
struct FieldRule {
    static void Copy(T& to, T& from, const CopyMap&) { to = from; }
    static bool IsUnset(T&) { return false; }
};

template <class T>
struct FieldRule<Ref<T>> {
    static void Copy(Ref<T>& to, Ref<T>& from, const CopyMap& map) { to = map(from); }
    static bool IsUnset(Ref<T>& ref) { return !ref; }
};

template <class T>
struct FieldRule<OptionalRef<T>> : FieldRule<Ref<T>> {
    static bool IsUnset(Ref<T>&) { return false; }
};

template <class T>
struct FieldRule<Asset<T>> {
    static void Copy(Asset<T>& to, Asset<T>& from, const CopyMap&) { to = from; }
    static bool IsUnset(Asset<T>& asset) { return !asset; }
};

template <class... Args>
struct FieldRule<Event<Args...>> {
    static void Copy(Event<Args...>& to, Event<Args...>& from, const CopyMap& map) {
        to.CopyAuthored(from, map);
    }
    static bool IsUnset(Event<Args...>&) { return false; }
};

template <class Sequence>
struct SequenceRule {
    using ItemRule = FieldRule<typename Sequence::value_type>;

    static void Copy(Sequence& to, Sequence& from, const CopyMap& map) {
        to = from;
        for (size_t i = 0; i < from.size(); ++i) ItemRule::Copy(to[i], from[i], map);
    }
    static bool IsUnset(Sequence& items) {
        for (auto& item : items) {
            if (ItemRule::IsUnset(item)) return true;
        }
        return false;
    }
};

template <class T>
requires std::is_class_v<T>
struct FieldRule<std::vector<T>> : SequenceRule<std::vector<T>> {
};

template <class T, size_t N>
struct FieldRule<std::array<T, N>> : SequenceRule<std::array<T, N>> {};

template <class T>
concept Record = requires(T record, FieldList fields) {
    record.ListFields(fields);
};

template <Record T>
struct FieldRule<T> {
    static FieldList Fields(T& record) {
        FieldList fields;
        record.ListFields(fields);
        return fields;
    }
    static void Copy(T& to, T& from, const CopyMap& map) { Fields(to).CopyFrom(Fields(from), map); }
    static bool IsUnset(T& record) { return !Fields(record).UnsetNames().empty(); }
};

}  // namespace detail

template <class T>
void FieldList::copyErased(void* to, void* from, const CopyMap& map) {
    detail::FieldRule<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from), map);
}

template <class T>
bool FieldList::isUnsetErased(void* value) {
    return detail::FieldRule<T>::IsUnset(*static_cast<T*>(value));
}

}  // namespace bauble
