// The game's event bus: events by name with listeners that take nothing, and events by record type. It lives
// for the process and is not cleared by scene loads, so each listener is removed by its owner.
//
//     EventManager::AddListener("ShowRingStepBegin", {this, &StageShow::onBegin});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/math.h"

namespace bauble::Nubi::Events {

// A callable that knows which function of which object it calls, so that the same one can be removed again.
template <class... Args>
class Delegate {
public:
    template <class T>
    Delegate(T* target, void (T::*method)(Args...))
        : target(target),
          method(std::string(reinterpret_cast<const char*>(&method), sizeof method) + typeid(T).name()),
          call([target, method](Args... args) { (target->*method)(args...); }) {}
    Delegate(void (*function)(Args...))
        : target(reinterpret_cast<const void*>(function)), method("function"), call(function) {}

    void operator()(Args... args) const { call(args...); }
    bool operator==(const Delegate& other) const { return target == other.target && method == other.method; }

    // What tells two delegates apart.
    std::pair<const void*, std::string> Key() const { return {target, method}; }

private:
    const void* target;
    std::string method;
    std::function<void(Args...)> call;
};

// The base of every event record.
class Event {
public:
    virtual ~Event() = default;
};
class BaseEvent : public Event {};

// A finger at a point of the screen, in pixels. Each kind is a type of its own.
template <class Kind>
class FingerEvent : public BaseEvent {
public:
    explicit FingerEvent(Vec2 position) : Position(position) {}
    Vec2 Position;
};
using FingerDownEvent = FingerEvent<struct FingerDown>;
using FingerDragEvent = FingerEvent<struct FingerDrag>;
using FingerPositionEvent = FingerEvent<struct FingerPosition>;
using FingerUpEvent = FingerEvent<struct FingerUp>;

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

template <class T>
concept EventRecord = std::derived_from<T, Event>;

class EventManager {
public:
    using Listener = Delegate<>;

    // Made on first use.
    static EventManager& Instance();

    // Events by name. A name that was never added raises nothing and removes nothing.
    static void AddListener(const std::string& eventName, Listener listener);
    static void RemoveListener(const std::string& eventName, const Listener& listener);
    // In the order added.
    static void Raise(const std::string& eventName);

    // Events by record type. A handler added twice is called once. A record reaches the handlers of its exact
    // type only, not those of its bases.
    template <EventRecord T>
    void AddListener(Delegate<const T&> handler) {
        addTyped(typeid(T), handler.Key(), [handler](const Event& e) { handler(static_cast<const T&>(e)); });
    }
    template <EventRecord T>
    void RemoveListener(const Delegate<const T&>& handler) {
        removeTyped(typeid(T), handler.Key());
    }
    void Raise(const Event& e);
    // How many typed handlers there are.
    int DelegateLookupCount() const { return static_cast<int>(delegateLookup.size()); }

private:
    using Key = std::pair<const void*, std::string>;
    using Wrapper = std::function<void(const Event&)>;
    struct Registered {
        Key key;
        Wrapper wrapper;
    };

    void addTyped(std::type_index type, Key key, Wrapper wrapper);
    void removeTyped(std::type_index type, const Key& key);

    static inline std::unique_ptr<EventManager> instance;
    std::map<std::type_index, std::vector<Registered>> delegates;
    std::map<Key, std::type_index> delegateLookup;
    std::map<std::string, std::vector<Listener>> eventDictionary;
};

}  // namespace bauble::Nubi::Events
