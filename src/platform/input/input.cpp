/*
 * Turns a queue of input events into one steady picture for each frame. Push only stores events;
 * BeginFrame clears what lasted for the former frame, then applies queued events in order to the
 * shared state that the query functions read. It stops after an event that presses or releases the
 * pointer and leaves the rest for later frames. Fingers, held keys and the switches live on
 * between frames, while presses, releases, movement and typing do not.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace bauble::Input {
namespace {

using Kind = InputEvent::Kind;

constexpr float MOUSE_AXIS_PER_PIXEL = 0.1f;

struct Finger {
    int64_t id;
    Vec2 position;
};

// What lasts for one frame.
struct Changes {
    bool pressed = false;
    bool released = false;
    bool cancelled = false;
    Vec2 delta;
    std::set<Key> keysPressed;
    std::vector<InputEvent> typing;
};

struct State {
    std::deque<InputEvent> queue;
    // While the pointer is held, it is the first.
    std::vector<Finger> fingers;
    bool held = false;
    Vec2 position;
    std::set<Key> keysHeld;
    Changes frame;

    bool multiTouch = true;
    bool textEntry = false;
    bool blocked = false;
    // A block lifts the fingers even if it is over before the next frame.
    bool liftFingers = false;
} state;

std::vector<Finger>::iterator findFinger(int64_t id) {
    return std::ranges::find(state.fingers, id, &Finger::id);
}

// Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
void movePointer(Vec2 position) {
    state.frame.delta += position - state.position;
    state.position = position;
}

void press(const InputEvent& event) {
    // A second press of a finger that is already down is ignored, so an id stands in the list at
    // most once.
    if (state.blocked || findFinger(event.finger) != state.fingers.end()) return;
    if (!state.multiTouch && !state.fingers.empty()) return;
    const Finger finger{event.finger, event.position};
    // A further finger goes to the back and leaves the pointer alone, so its press does not end
    // the frame.
    if (state.held) {
        state.fingers.push_back(finger);
        return;
    }
    // Fingers may still be down from before the last pointer was released. The new pointer goes in
    // front of them, because move and release take the first finger for the pointer while `held`
    // is set.
    state.fingers.insert(state.fingers.begin(), finger);
    state.held = state.frame.pressed = true;
    state.position = event.position;
    // The jump from the pointer's last place to this press is no movement.
    state.frame.delta = Vec2();
}

void move(const InputEvent& event) {
    const auto finger = findFinger(event.finger);
    if (finger != state.fingers.end()) finger->position = event.position;
    // With no finger down, this is the mouse hovering.
    if (state.fingers.empty() || (state.held && finger == state.fingers.begin())) movePointer(event.position);
}

void release(const InputEvent& event) {
    const auto finger = findFinger(event.finger);
    if (finger == state.fingers.end()) return;
    // The other fingers stay down, but none of them takes over as the pointer; that needs a new
    // press.
    if (state.held && finger == state.fingers.begin()) {
        movePointer(event.position);
        state.held = false;
        state.frame.released = true;
    }
    state.fingers.erase(finger);
}

void type(const InputEvent& event) {
    if (state.blocked) return;
    // A key that repeats types again, but is not pressed again.
    if (event.kind == Kind::KeyDown && state.keysHeld.insert(event.key).second) {
        state.frame.keysPressed.insert(event.key);
    }
    state.frame.typing.push_back(event);
}

void apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Press: return press(event);
        case Kind::Move: return move(event);
        case Kind::Release: return release(event);
        case Kind::KeyDown:
        case Kind::Text: return type(event);
        // This works during a block too, so a key let go meanwhile does not stay held.
        case Kind::KeyUp: state.keysHeld.erase(event.key);
    }
}

}  // namespace

bool PointerPressed() { return state.frame.pressed; }
bool PointerHeld() { return state.held; }
bool PointerReleased() { return state.frame.released; }
bool PointerCancelled() { return state.frame.cancelled; }
Vec2 PointerPosition() { return state.position; }
Vec2 PointerDelta() { return state.frame.delta; }
float MouseX() { return state.frame.delta.x * MOUSE_AXIS_PER_PIXEL; }
float MouseY() { return state.frame.delta.y * MOUSE_AXIS_PER_PIXEL; }

int TouchCount() { return static_cast<int>(state.fingers.size()); }
// An index outside the list throws.
Vec2 TouchPosition(int index) { return state.fingers.at(index).position; }
void SetMultiTouch(bool enabled) { state.multiTouch = enabled; }

bool KeyPressed(Key key) { return state.frame.keysPressed.contains(key); }
bool KeyHeld(Key key) { return state.keysHeld.contains(key); }
const std::vector<InputEvent>& Typing() { return state.frame.typing; }
void SetTextEntry(bool on) { state.textEntry = on; }
bool IsTextEntryOn() { return state.textEntry; }

void SetBlocked(bool blocked) {
    state.blocked = blocked;
    state.liftFingers |= blocked;
}

bool IsBlocked() { return state.blocked; }

void Push(InputEvent event) { state.queue.push_back(std::move(event)); }

void Restart() { state = State{}; }

void BeginFrame() {
    state.frame = {};
    if (std::exchange(state.liftFingers, false)) {
        // A release is reported only if the pointer was held. It then also keeps the loop below
        // from running, so queued events wait for the next frame.
        state.frame.released = state.frame.cancelled = std::exchange(state.held, false);
        state.fingers.clear();
    }
    // A frame ends at the pointer's press or release, so the game sees each where it happened.
    while (!state.queue.empty() && !state.frame.pressed && !state.frame.released) {
        apply(state.queue.front());
        state.queue.pop_front();
    }
}

}  // namespace bauble::Input
