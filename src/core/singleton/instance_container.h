// The process-wide registry of one instance per type. An instance may stand under several types, a type for
// one instance only. Instances are polymorphic objects; the registry keeps alive those that it is handed
// with an owner, and merely points at the others (scene components, which unbind themselves).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace bauble::KR::Core {

class InstanceContainer {
public:
    // Each type of the list, in its order. A type already bound to another instance is refused with a
    // warning, or taken from it when forced.
    template <class... Types, class T>
    static void Bind(const std::shared_ptr<T>& instance) {
        bind<T, Types...>(instance, false);
    }
    template <class... Types, class T>
    static void Rebind(const std::shared_ptr<T>& instance) {
        bind<T, Types...>(instance, true);
    }
    // Without types: the instance's own run-time type.
    template <class... Types, class T>
    static void Unbind(const T* instance) {
        if (!instance) return;
        if constexpr (sizeof...(Types) == 0) {
            unbind(identity(instance), {typeid(*instance)});
        } else {
            unbind(identity(instance), {typeid(Types)...});
        }
    }
    template <class T>
    static void UnbindAll(const T* instance) {
        if (instance) unbindAll(identity(instance));
    }

    // The instance bound to the type, as that type; null when there is none.
    static void* Get(std::type_index type);
    template <class T>
    static T* Get() {
        return static_cast<T*>(Get(typeid(T)));
    }
    // The types that the instance holds.
    template <class T>
    static std::set<std::type_index> TypesOf(const T* instance) {
        return typesOf(identity(instance));
    }

private:
    // One view of an instance: the pointer to use for the type that it is bound under.
    struct View {
        const std::type_info& type;
        void* pointer;
    };

    template <class T>
    static const void* identity(const T* instance) {
        return dynamic_cast<const void*>(instance);
    }

    template <class T, class... Types>
    static void bind(const std::shared_ptr<T>& instance, bool forced) {
        if (!instance) return;
        std::vector<View> views;
        if constexpr (sizeof...(Types) == 0) {
            views.push_back({typeid(*instance), dynamic_cast<void*>(instance.get())});
        } else {
            (views.push_back({typeid(Types), static_cast<Types*>(instance.get())}), ...);
        }
        bindViews(identity(instance.get()), typeid(*instance), instance, views, forced);
    }

    static void bindViews(const void* identity, const std::type_info& runtimeType,
                          std::shared_ptr<void> owner, const std::vector<View>& views, bool forced);
    static void unbind(const void* identity, const std::vector<std::type_index>& types);
    static void unbindAll(const void* identity);
    static std::set<std::type_index> typesOf(const void* identity);
};

}  // namespace bauble::KR::Core
