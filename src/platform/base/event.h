#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ref.h"

namespace bauble {

// Keeps a listener that no node or component owns. Dropping it unsubscribes.
using Subscription = std::unique_ptr<Object>;

// A list of listeners, called in the order added. Each has an owner and is never called once that is gone.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Ref<Object> owner, Callback callback) {
        add(owner, false, [callback = std::move(callback)](Object&, Args... args) { callback(args...); });
    }

    template <class T, class Owner>
    void Add(Owner* owner, void (T::*method)(Args...)) {
        add(owner, false, caller(method));
    }

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        auto subscription = std::make_unique<Object>();
        Add(subscription.get(), std::move(callback));
        return subscription;
    }

    // For content: an authored listener. Remove and RemoveAll leave it, and when the event is a copied field,
    // the copy calls the copy of the target.
    template <class T, class Target>
    void Bind(Ref<Target> target, void (T::*method)(Args...)) {
        static_assert(std::derived_from<Target, T>);
        add(target, true, caller(method));
    }

    // Removes what was added for this owner.
    void Remove(Ref<Object> owner) {
        for (const auto& listener : listeners) {
            if (!listener->authored && listener->owner == owner) listener->owner = nullptr;
        }
    }

    void RemoveAll() {
        for (const auto& listener : listeners) {
            if (!listener->authored) listener->owner = nullptr;
        }
    }

    // A listener that throws is a fault and the others still run. One added meanwhile waits for the next
    // time.
    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (Object* owner = listener->owner.Get()) {
                Faults::Guard("a listener", [&] { listener->call(*owner, args...); });
            }
        }
    }

    // Takes over the other event's authored listeners, each on the target that `retarget` gives for it.
    template <class Retarget>
    void CopyAuthored(const Event& other, const Retarget& retarget) {
        listeners.clear();
        for (const auto& listener : other.listeners) {
            if (listener->authored) add(retarget(listener->owner), true, listener->call);
        }
    }

private:
    using Call = std::function<void(Object&, Args...)>;
    struct Listener {
        Ref<Object> owner;
        bool authored;
        Call call;
    };

    template <class T>
    static Call caller(void (T::*method)(Args...)) {
        return [method](Object& owner, Args... args) { (static_cast<T&>(owner).*method)(args...); };
    }

    void add(Ref<Object> owner, bool authored, Call call) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, authored, std::move(call)}));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace bauble
