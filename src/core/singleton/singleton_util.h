// Singletons made lazily by providers and registered in the instance registry. A provider is a plain class
// with a constructor without arguments; it hands over a shared pointer, which owns a plain object or a data
// asset and merely points at a scene component, since the scene tree owns those.
#pragma once

#include <memory>
#include <string>

#include "core/singleton/instance_container.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace bauble::KR::Core::Singleton {

template <class TSingleton>
class ISingletonProvider {
public:
    virtual ~ISingletonProvider() = default;
    virtual std::shared_ptr<TSingleton> ProvideSingleton() = 0;
};

class IResourceSingletonProvider {
public:
    virtual ~IResourceSingletonProvider() = default;
    virtual std::string SingletonResourcePath() const = 0;
};

// Told once, after creation and registration.
class ISingletonCreateHandler {
public:
    virtual ~ISingletonCreateHandler() = default;
    virtual void OnSingletonCreated() = 0;
};

// For scene-component singletons only.
class IMonoSingletonAwakeHandler {
public:
    virtual ~IMonoSingletonAwakeHandler() = default;
    virtual void OnSingletonAwake() = 0;
};
class IMonoSingletonDestroyHandler {
public:
    virtual ~IMonoSingletonDestroyHandler() = default;
    virtual void OnSingletonDestroy() = 0;
};

template <class P, class TSingleton>
concept SingletonProviderOf =
    std::derived_from<P, ISingletonProvider<TSingleton>> && std::default_initializable<P>;

}  // namespace bauble::KR::Core::Singleton

namespace bauble::KR::Core::SingletonUtil {

using namespace Singleton;

template <class T>
std::string DefaultResourcePath() {
    return fmt::format("singleton/{}", TypeName<T>());
}

template <class T>
void CallOnCreateIfPossible(T* singleton) {
    if (auto* handler = dynamic_cast<ISingletonCreateHandler*>(singleton)) handler->OnSingletonCreated();
}
template <class T>
void CallOnAwakeIfPossible(T* singleton) {
    if (auto* handler = dynamic_cast<IMonoSingletonAwakeHandler*>(singleton)) handler->OnSingletonAwake();
}
template <class T>
void CallOnDestroyIfPossible(T* singleton) {
    if (auto* handler = dynamic_cast<IMonoSingletonDestroyHandler*>(singleton)) handler->OnSingletonDestroy();
}

template <class TSingleton>
TSingleton* Get() {
    return InstanceContainer::Get<TSingleton>();
}
template <class T>
void Bind(const std::shared_ptr<T>& singleton) {
    InstanceContainer::Bind(singleton);
}
template <class T>
void Unbind(const T* singleton) {
    InstanceContainer::UnbindAll(singleton);
}

// The registered TSingleton; else a new one from the provider, bound under its run-time type and told that
// it was made. Null, with an error, when the provider gives nothing.
template <class TSingleton, SingletonProviderOf<TSingleton> TProvider>
TSingleton* Create() {
    if (TSingleton* existing = Get<TSingleton>()) return existing;
    TProvider provider;
    const std::shared_ptr<TSingleton> singleton = provider.ProvideSingleton();
    if (!singleton) {
        Log::Error("SingletonUtil->Create: can NOT create singleton [{}] by provider [{}]",
                   TypeName<TSingleton>(), TypeName<TProvider>());
        return nullptr;
    }
    Bind(singleton);
    CallOnCreateIfPossible(singleton.get());
    return singleton.get();
}

}  // namespace bauble::KR::Core::SingletonUtil
