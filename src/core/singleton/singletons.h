// The bases of the framework's singletons. `Instance()` makes the singleton through its provider on first
// use; a provider that gives nothing leaves it empty, to be asked again next time.
//
//     class LocalizationMgr : public GeneralDefaultSingleton<LocalizationMgr>, public ISingletonCreateHandler
#pragma once

#include "core/singleton/providers.h"
#include "platform/scene/component.h"

namespace bauble::KR::Core::Singleton {

// A plain object that lives for the process once made.
template <class TSingleton, class TProvider>
class GeneralSingleton {
public:
    virtual ~GeneralSingleton() = default;

    static TSingleton* Instance() {
        if (!instance) instance = SingletonUtil::Create<TSingleton, TProvider>();
        return instance;
    }
    // For a game begun anew in the same process, as each test is: the next Instance() makes it afresh.
    static void Forget() {
        SingletonUtil::Unbind(instance);
        instance = nullptr;
    }

protected:
    static inline TSingleton* instance = nullptr;
};

template <class T>
using GeneralDefaultSingleton = GeneralSingleton<T, GeneralSingletonProvider<T>>;

// A data asset is a plain object that an asset holds, so its singleton is the plain kind with a provider of
// assets.
template <class TSingleton, class TProvider>
using ScriptableSingleton = GeneralSingleton<TSingleton, TProvider>;
template <class T>
using ScriptableDefaultSingleton = ScriptableSingleton<T, ScriptableSingletonProvider<T>>;
template <class T>
using ScriptableResourceDefaultSingleton = ScriptableSingleton<T, ScriptableResourceSingletonProvider<T>>;

// A scene component. One that wakes while another is the instance destroys itself as a duplicate. Once the
// instance is being destroyed, or the game is closing, `Instance()` is empty and makes nothing.
template <class TSingleton, class TProvider>
class MonoSingleton : public Component {
public:
    static Ref<TSingleton> Instance() {
        if (isOnDestroying) return nullptr;
        if (!instance) {
            isCreatedByProvider = true;
            instance = SingletonUtil::Create<TSingleton, TProvider>();
        }
        return instance;
    }
    static bool IsOnDestroying() { return isOnDestroying; }
    static bool IsCreatedByProvider() { return isCreatedByProvider; }

protected:
    void OnQuit() override { isOnDestroying = true; }
    // Whether the instance outlives scene loads.
    virtual bool IsGlobal() const { return true; }
    // Whether a duplicate takes its whole node with it, or only itself.
    virtual bool IsDestroyGameObjectOnDuplicate() const { return true; }

    void Awake() override {
        TSingleton* self = static_cast<TSingleton*>(this);
        if (!instance) instance = SingletonUtil::Get<TSingleton>();
        if (!instance) {
            instance = self;
            // One that a provider makes is bound by Create, which is still running.
            if (!isCreatedByProvider) {
                SingletonUtil::Bind(Unowned(Ref<TSingleton>(self)));
                SingletonUtil::CallOnCreateIfPossible(self);
            }
        } else if (instance != self) {
            destroyDuplicate();
            return;
        }
        isOnDestroying = false;
        if (IsGlobal()) node->Root()->KeepAcrossScenes();
        SingletonUtil::CallOnAwakeIfPossible(instance.Get());
    }

    void OnDestroy() override {
        if (instance != static_cast<TSingleton*>(this)) return;
        SingletonUtil::CallOnDestroyIfPossible(instance.Get());
        SingletonUtil::Unbind(instance.Get());
        instance = nullptr;
        isOnDestroying = true;
        isCreatedByProvider = false;
    }

private:
    void destroyDuplicate() {
        Log::Warning("{}->DestroyDuplicate: destroy self [{}] because instance [{}] ALREADY exists.",
                     TypeName(typeid(*this)), node->name, instance->node->name);
        if (IsDestroyGameObjectOnDuplicate()) {
            node->Destroy();
        } else {
            DestroyComponent();
        }
    }

    static inline Ref<TSingleton> instance;
    static inline bool isOnDestroying = false;
    static inline bool isCreatedByProvider = false;
};

template <class T>
using MonoDefaultSingleton = MonoSingleton<T, ComponentSingletonProvider<T>>;
template <class T>
using MonoResourceDefaultSingleton = MonoSingleton<T, ComponentResourceSingletonProvider<T>>;

}  // namespace bauble::KR::Core::Singleton
