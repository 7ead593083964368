// The finger, the keys and typed text as this frame sees them. Everything arrives through one queue, so a run
// can be replayed. Screen points are pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace bauble {

// A letter key is its capital: Key{'T'}.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27, Space = 32 };

struct InputEvent {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };

    Kind kind = Kind::Move;
    Vec2 position;
    // Tells the fingers that are down apart. The mouse is one of them.
    int64_t finger = 0;
    Key key{};
    // UTF-8, as the keyboard gave it.
    std::string text;
};

namespace Input {

// The pointer is the first finger down. Its press and its release never fall into one frame.
bool PointerPressed();
// True from the frame of the press to the frame before the release.
bool PointerHeld();
bool PointerReleased();
// This frame's release was forced by SetBlocked, so it is no tap.
bool PointerCancelled();
Vec2 PointerPosition();
// The movement in this frame, in pixels; zero in the frame of a press.
Vec2 PointerDelta();
// A tenth of that movement.
float MouseX();
float MouseY();

// The fingers that are down, the pointer first.
int TouchCount();
Vec2 TouchPosition(int index);
// While off, a finger that comes down beside another is ignored.
void SetMultiTouch(bool enabled);

bool KeyPressed(Key key);
bool KeyHeld(Key key);
// This frame's Text and KeyDown events in their order, for a text field.
const std::vector<InputEvent>& Typing();
// Asks for typed text, which on a phone raises the keyboard. The backend watches this switch.
void SetTextEntry(bool on);
bool IsTextEntryOn();

// While blocked, no press reaches the game, and a finger that was down is released.
void SetBlocked(bool blocked);
bool IsBlocked();

// For the backend and the playthrough.
void Push(InputEvent event);
// For the loop.
void BeginFrame();
// For a game begun anew in the same process, as each test is: no finger, key, text entry or block is left.
void Restart();

}  // namespace Input
}  // namespace bauble
