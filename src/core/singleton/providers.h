// The ways of providing a singleton: made new, found among the authored assets, or copied from a template.
// Resource paths are the authored keys; a subclass may name another.
#pragma once

#include "core/singleton/singleton_util.h"
#include "core/utilities/object_util.h"
#include "platform/scene/assets.h"

namespace bauble::KR::Core::Singleton {

// Points at a scene component without owning it.
template <class T>
std::shared_ptr<T> Unowned(Ref<T> component) {
    return component ? std::shared_ptr<T>(std::shared_ptr<void>(), component.Get()) : nullptr;
}

template <class T>
class GeneralSingletonProvider : public ISingletonProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override { return std::make_shared<T>(); }
};

// A new node "_Singleton_" and T's name, carrying a T.
template <class T>
class ComponentSingletonProvider : public ISingletonProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override {
        return Unowned(Node::Create("_Singleton_" + TypeName<T>())->template Add<T>());
    }
};

template <class T>
class ResourcePathProvider : public ISingletonProvider<T>, public IResourceSingletonProvider {
public:
    std::string SingletonResourcePath() const override { return SingletonUtil::DefaultResourcePath<T>(); }
};

// A copy of the template at the path, a root that keeps the template's placement; its T.
template <class T>
class ComponentResourceSingletonProvider : public ResourcePathProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override {
        return Unowned(ObjectUtil::Instantiate<T>(this->SingletonResourcePath(), nullptr));
    }
};

// The asset at the path itself.
template <class T>
class ResourceSingletonProvider : public ResourcePathProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override {
        return Assets::TryLoad<T>(this->SingletonResourcePath()).Shared();
    }
};

// A copy of the asset at the path; nothing when it is missing.
template <class T>
class InstantiateResourceSingletonProvider : public ResourcePathProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override {
        const Asset<T> original = Assets::TryLoad<T>(this->SingletonResourcePath());
        return original ? std::make_shared<T>(*original) : nullptr;
    }
};

// A new, empty data asset.
template <class T>
class ScriptableSingletonProvider : public ISingletonProvider<T> {
public:
    std::shared_ptr<T> ProvideSingleton() override { return std::make_shared<T>(); }
};

// The data asset at the path; when it is missing, a warning and an empty one.
template <class T>
class ScriptableResourceSingletonProvider : public ScriptableSingletonProvider<T>,
                                            public IResourceSingletonProvider {
public:
    std::string SingletonResourcePath() const override { return SingletonUtil::DefaultResourcePath<T>(); }

    std::shared_ptr<T> ProvideSingleton() override {
        const std::string path = SingletonResourcePath();
        if (const Asset<T> loaded = Assets::TryLoad<T>(path)) return loaded.Shared();
        Log::Warning("{}->ProvideSingleton: can NOT load from resource path {}, provide default.",
                     TypeName(typeid(*this)), path);
        return ScriptableSingletonProvider<T>::ProvideSingleton();
    }
};

}  // namespace bauble::KR::Core::Singleton
