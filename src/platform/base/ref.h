#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace bauble {

// Thrown by the use of an empty Ref or Asset.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object;

namespace detail {

// A place in the table of living objects. Its generation moves on when the object dies.
struct ObjectSlot {
    Object* object;
    uint32_t generation;
};
extern ObjectSlot* objectSlots;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

}  // namespace detail

// Names one object for the life of the process. The default names none.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Object* Find() const {
        const detail::ObjectSlot& entry = detail::objectSlots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a 0 pointer.
    auto operator<=>(const ObjectId&) const = default;
};

// Anything that a Ref can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return objectId; }

private:
    ObjectId objectId;
};

// A weak handle: it reads as empty once its object is gone, and using an empty one throws EmptyHandleError.
// Cheap to copy; pass it by value. A field may name a type that is only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : id(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : id(other.Id()) {}

    // The caller vouches that the id names a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id = id;
        return ref;
    }

    ObjectId Id() const { return id; }
    // Null when empty. Good until the end of the frame.
    T* Get() const { return static_cast<T*>(id.Find()); }
    explicit operator bool() const { return id.Find() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowEmptyHandle(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }

    // The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id.Find() == other.Id().Find();
    }
    bool operator==(const Object* other) const { return id.Find() == other; }

private:
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;

// A copied field that content may leave empty. The content test reports any other that is.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(Ref<T> ref) : Ref<T>(ref) {}
};

}  // namespace bauble
