#pragma once

#include <mutex>

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

namespace bauble {

// A component that is made on first use and outlives scenes. A T added in any other way is not the instance.
template <class T>
class MonoSingleton : public Component {
public:
    // Empty once the game is closing.
    static Ref<T> Instance() {
        if (applicationIsQuitting) {
#ifndef NDEBUG
            Log::Warning(
                "[Singleton] {} already destroyed on application quit. Won't create again - returning null.",
                TypeName<T>());
#endif
            return nullptr;
        }
        const std::lock_guard guard(_lock);
        if (!m_instance) {
            Ref<Node> holder = Node::Create("T");
            m_instance = holder->Add<T>();
            holder->KeepAcrossScenes();
        }
        return m_instance;
    }

    static bool ApplicationIsQuitting() { return applicationIsQuitting; }
    static void SetApplicationIsQuitting(bool value) { applicationIsQuitting = value; }

    virtual void Retain() {}

protected:
    void OnQuit() override { SetApplicationIsQuitting(true); }

private:
    static inline Ref<T> m_instance;
    // Recursive because the instance wakes while it is held.
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace bauble
