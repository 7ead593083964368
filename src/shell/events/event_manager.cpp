/*
 * Keeps two separate registries in one shared instance: plain listeners under a name, and wrapped
 * handlers under an event's type. Both kinds of `Raise` call a copy of the list, in the order of
 * adding.
 */
#include "shell/events/event_manager.h"

#include <algorithm>

#include "platform/base/log.h"

namespace bauble::Nubi::Events {

EventManager& EventManager::Instance() {
    if (!instance) instance = std::make_unique<EventManager>();
    return *instance;
}

void EventManager::AddListener(const std::string& eventName, Listener listener) {
    // Duplicates are kept: a listener added twice is called twice, and needs two removals.
    Instance().eventDictionary[eventName].push_back(std::move(listener));
}

void EventManager::RemoveListener(const std::string& eventName, const Listener& listener) {
    // Nothing can be registered yet, so no instance is made just to remove from it.
    if (!instance) return;
    const auto found = instance->eventDictionary.find(eventName);
    if (found == instance->eventDictionary.end()) return;
    std::vector<Listener>& listeners = found->second;
    if (const auto match = std::ranges::find(listeners, listener); match != listeners.end())
        listeners.erase(match);
}

void EventManager::Raise(const std::string& eventName) {
    const auto found = Instance().eventDictionary.find(eventName);
    if (found == Instance().eventDictionary.end()) return;
    // A listener may add or remove others while it runs.
    const std::vector<Listener> listeners = found->second;
    // One that is removed during this raise is still called; one that is added waits for the next.
    for (const Listener& listener : listeners) listener();
}

void EventManager::addTyped(std::type_index type, Key key, Wrapper wrapper) {
    // A key registers once, and a second try is ignored. The lookup takes a copy of the key, which
    // leaves the original to be moved below.
    if (!delegateLookup.emplace(key, type).second) return;
    delegates[type].push_back({std::move(key), std::move(wrapper)});
}

void EventManager::removeTyped(std::type_index type, const Key& key) {
    if (!delegateLookup.contains(key)) return;
    // Only this type's list is searched, so `type` must be the one that the key was added under.
    if (const auto list = delegates.find(type); list != delegates.end()) {
        std::erase_if(list->second, [&](const Registered& each) { return each.key == key; });
        if (list->second.empty()) delegates.erase(list);
    }
    delegateLookup.erase(key);
}

void EventManager::Raise(const Event& e) {
    // The type must match exactly; there is no search through base types.
    const auto list = delegates.find(typeid(e));
    if (list == delegates.end()) return;
    const std::vector<Registered> handlers = list->second;
    for (const Registered& each : handlers) each.wrapper(e);
}

}  // namespace bauble::Nubi::Events
