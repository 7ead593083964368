/*
 * Covers the two ways to listen: by a name, through static calls, and by the type of the event,
 * through the shared instance. In both, a handler is a pair of object and method, and adding,
 * raising and removing are checked by what the Listener objects have written down.
 */
#include "shell/events/event_manager.h"
#include "support/game_test.h"

namespace bauble::Nubi::Events {
namespace {

using EventManagerTest = GameTest;

struct Listener {
    std::vector<std::string> heard;
    void OnBegin() { heard.push_back("begin"); }
    void OnEnd() { heard.push_back("end"); }
    void OnDown(const FingerDownEvent& e) { heard.push_back(fmt::format("down {}", e.Position.x)); }
    void OnAny(const BaseEvent&) { heard.push_back("base"); }
};

TEST_F(EventManagerTest, NamedListenersRunInOrderUntilRemoved) {
    // Removing from a name nobody has listened to does nothing.
    EventManager::RemoveListener("ShowRingStepBegin", {static_cast<Listener*>(nullptr), &Listener::OnBegin});
    Listener a, b;
    EventManager::AddListener("ShowRingStepBegin", {&a, &Listener::OnBegin});
    EventManager::AddListener("ShowRingStepBegin", {&b, &Listener::OnBegin});
    EventManager::AddListener("ShowRingStepBegin", {&a, &Listener::OnEnd});
    EventManager::Raise("ShowRingStepBegin");
    EventManager::Raise("Nobody");
    EXPECT_EQ(a.heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"begin"}));

    // Both the object and the method must match, so a keeps OnEnd and b keeps OnBegin. The removal
    // after it names another event and leaves b's listener in place.
    EventManager::RemoveListener("ShowRingStepBegin", {&a, &Listener::OnBegin});
    EventManager::RemoveListener("ShowRingStepEnd", {&b, &Listener::OnBegin});
    EventManager::Raise("ShowRingStepBegin");
    EXPECT_EQ(a.heard, (std::vector<std::string>{"begin", "end", "end"}));
    EXPECT_EQ(b.heard.size(), 2);
}

TEST_F(EventManagerTest, TypedHandlersHearTheirExactTypeOnce) {
    EventManager& events = EventManager::Instance();
    Listener listener;
    events.AddListener<FingerDownEvent>({&listener, &Listener::OnDown});
    // Adding the same pair again changes nothing: the count stays at 2 and the event is heard
    // once.
    events.AddListener<FingerDownEvent>({&listener, &Listener::OnDown});
    events.AddListener<BaseEvent>({&listener, &Listener::OnAny});
    EXPECT_EQ(events.DelegateLookupCount(), 2);

    events.Raise(FingerDownEvent({3, 4}));
    // Nobody listens for this type, and the BaseEvent handler does not hear it either.
    events.Raise(FingerUpEvent({1, 1}));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"down 3"}));

    Listener stranger;
    // The method is the same but the object is not, so nothing is removed.
    events.RemoveListener<FingerDownEvent>({&stranger, &Listener::OnDown});
    EXPECT_EQ(events.DelegateLookupCount(), 2);
    events.RemoveListener<FingerDownEvent>({&listener, &Listener::OnDown});
    events.Raise(FingerDownEvent({5, 0}));
    events.Raise(BaseEvent());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"down 3", "base"}));
    EXPECT_EQ(events.DelegateLookupCount(), 1);
}

}  // namespace
}  // namespace bauble::Nubi::Events
