#pragma once

#include <memory>

#include "platform/base/ref.h"

namespace bauble {

// Shared ownership of what lives outside the scene tree: a mesh, a material, a sound, a list of items.
// Like a Ref, it throws EmptyHandleError when used empty.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Asset(const Asset<U>& other)
        : pointer(other.Shared()) {}

    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }

    T* operator->() const {
        if (!pointer) detail::ThrowEmptyHandle(typeid(T));
        return pointer.get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return Asset<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A copied field that content may leave empty. The content test reports any other that is.
template <class T>
class OptionalAsset : public Asset<T> {
public:
    using Asset<T>::Asset;
    OptionalAsset() = default;
    OptionalAsset(Asset<T> asset) : Asset<T>(std::move(asset)) {}
};

}  // namespace bauble
