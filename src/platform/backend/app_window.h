#pragma once

#include <chrono>
#include <memory>

#include "platform/base/event.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"

struct SDL_Window;
union SDL_Event;

namespace bauble {

// The game's window on the desktop. While it exists the game draws into it, hears its input and knows the
// device's language and browser.
class AppWindow {
public:
    // Where the system keeps this game's saves. It need not exist, nor be writable.
    static Files::Path DefaultDataFolder();

    // Throws std::runtime_error with one clear line when there is no display or no OpenGL ES 3.1.
    AppWindow();
    ~AppWindow();

    // Queues what the player has done since the last call. False once the window has been closed.
    bool PumpEvents();
    bool IsMinimized() const;
    // Shows the frame that was last drawn.
    void Present() const;
    // Sleeps until the display can take another frame, and gives the seconds since it last returned (or
    // since the window opened). The first frame has none before it to keep pace with, and waits for nothing.
    float WaitForNextFrame();

private:
    struct Video {
        Video();
        ~Video();
    };

    void fitGameArea();
    void handle(const SDL_Event& event) const;
    // `place` is a fraction of the window, from its top left.
    void pushPointer(InputEvent::Kind kind, Vec2 place, int64_t finger) const;
    void pushMouse(InputEvent::Kind kind, int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    // In pixels, which on a dense screen are finer than the desktop's units.
    glm::ivec2 pixelSize;
    int leftBar = 0;
    std::chrono::steady_clock::time_point frameStart;
    bool isFirstFrame = true;
    Subscription urlListener;
};

}  // namespace bauble
