/*
 * Opens the desktop window, passes its input to the game and paces the frames. PumpEvents turns
 * SDL's events into InputEvents and then refits the game area. The pixel size and left bar found
 * there are shared: pointer positions are reckoned from them, and Present places the picture by
 * the same bar. WaitForNextFrame measures and sleeps on a steady clock, from one return to the
 * next.
 */
#include "platform/backend/app_window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "platform/backend/gl_context.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"

namespace bauble {
namespace {

using Kind = InputEvent::Kind;

constexpr const char* TITLE = "Bauble Works";
constexpr float PORTRAIT_ASPECT = 9.f / 16;
// A wider window gets bars at its sides.
constexpr float WIDEST_ASPECT = 3.f / 4;
// Of the desktop's free height; the rest is for the title bar.
constexpr float DESKTOP_SHARE = 0.9f;
constexpr int MIN_WIDTH = 180;
constexpr int MIN_HEIGHT = 320;
constexpr int USUAL_REFRESH_RATE = 60;
// A little less than a whole refresh, so that where the swap waits for the display, it alone sets the pace.
constexpr double PACED_SHARE = 0.97;
constexpr int64_t MOUSE_FINGER = -1;

SDL_Window* createWindow() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The tighter side of the desktop decides. With 1920 x 1080 free, the height is 0.9 * 1080 =
    // 972 and the width 547; with 900 x 1600 free, the width allows just 1600, giving 1440 x 810.
    const float height = DESKTOP_SHARE * std::min<float>(desktop.h, desktop.w / PORTRAIT_ASPECT);

    // SDL reads these attributes when it creates the window, so they cannot be set later.
    GlContext::SetWindowAttributes();
    SDL_Window* window = SDL_CreateWindow(
        TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(height * PORTRAIT_ASPECT),
        std::lround(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window with OpenGL ES 3.1: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    return window;
}

SystemLanguage preferredLanguage() {
    // SDL gives the list in order of preference and as one block, so reading the first entry and
    // freeing the pointer is enough.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return SystemLanguage::English;
    return LanguageOfLocale(locale->language, locale->country ? locale->country : "");
}

void pushKey(Kind kind, SDL_Keycode code) {
    // Both codes lie far above Delete in SDL's numbering and would be dropped by the range test
    // below, so they are mapped first.
    if (code == SDLK_KP_ENTER) code = SDLK_RETURN;
    if (code == SDLK_AC_BACK) code = SDLK_ESCAPE;
    // Key goes by ASCII, like SDL's codes below Delete.
    if (code > 0 && code < SDLK_DELETE) Input::Push({.kind = kind, .key = Key{SDL_toupper(code)}});
}

void followTextEntry() {
    // Compares with SDL's own state, so that starting and stopping happen on a change and not at
    // every pump.
    if (Input::IsTextEntryOn() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (Input::IsTextEntryOn()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

Files::Path AppWindow::DefaultDataFolder() {
    // The path from SDL ends in a separator, and parent_path takes off just that, not the folder's
    // name.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "bauble-works"), SDL_free);
    // SDL names no folder that it could not make. Below this one nothing is found and every write fails.
    return path ? Files::Path(path.get()).parent_path() : "/dev/null/bauble-works";
}

AppWindow::Video::Video() {
    // Fingers and the mouse each speak for themselves, and the click that focuses the window counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment is left to SDL as it stands; an empty value counts as
    // none.
    if (!asked || !*asked) {
        std::string drivers;
        // With both variables set the list becomes "x11,wayland" once the last comma is popped,
        // and SDL tries X11 first.
        if (SDL_getenv("DISPLAY")) drivers += "x11,";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        if (drivers.empty()) throw std::runtime_error("There is no display to show the game on.");
        drivers.pop_back();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to show the game on: {}", SDL_GetError()));
    }
}

AppWindow::Video::~Video() { SDL_Quit(); }

// The video member is declared before the window, so SDL is up before createWindow runs and is
// shut down after the window is destroyed.
AppWindow::AppWindow() : window(createWindow(), SDL_DestroyWindow) {
    GlContext::Start(window.get());
    // Gives Screen its size before the first frame, as PumpEvents has not run yet.
    fitGameArea();
    Device::SetLanguage(preferredLanguage());
    urlListener = Device::UrlOpened().Subscribe([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
    frameStart = std::chrono::steady_clock::now();
}

// The context goes here, while its window still exists; the members are destroyed after this body.
AppWindow::~AppWindow() { GlContext::Stop(); }

bool AppWindow::PumpEvents() {
    // Comes before the polling, so that a text field opened since the last call already gets its
    // text from this one.
    followTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event);
    }
    // Follows the events, since SDL may learn of a new window size while they are polled.
    fitGameArea();
    return true;
}

bool AppWindow::IsMinimized() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void AppWindow::Present() const { GlContext::Present(leftBar, 0); }

float AppWindow::WaitForNextFrame() {
    if (!std::exchange(isFirstFrame, false)) {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        const int displayRate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : displayRate;
        // At 60 Hz this waits until 0.97 / 60 s, about 16.2 ms, after the last return. The time
        // spent on the frame is included, and a frame that took longer does not sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(PACED_SHARE / rate));
    }

    const auto previous = frameStart;
    frameStart = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(frameStart - previous).count();
}

void AppWindow::fitGameArea() {
    SDL_GL_GetDrawableSize(window.get(), &pixelSize.x, &pixelSize.y);
    // A drawable of 1000 x 800 gives a game width of 600 and bars of 200; one of 450 x 800 is
    // narrow enough to be used whole.
    const int width = std::min(pixelSize.x, static_cast<int>(pixelSize.y * WIDEST_ASPECT));
    leftBar = (pixelSize.x - width) / 2;
    Screen::SetSize(width, pixelSize.y);
}

void AppWindow::handle(const SDL_Event& event) const {
    const auto pushFinger = [&](Kind kind) {
        // SDL already gives fingers as fractions of the window, whereas the mouse comes in window
        // units and goes through pushMouse.
        pushPointer(kind, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };
    const auto pushButton = [&](Kind kind) {
        if (event.button.button == SDL_BUTTON_LEFT) pushMouse(kind, event.button.x, event.button.y);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return pushButton(Kind::Press);
        case SDL_MOUSEBUTTONUP: return pushButton(Kind::Release);
        case SDL_MOUSEMOTION: return pushMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return pushFinger(Kind::Press);
        case SDL_FINGERUP: return pushFinger(Kind::Release);
        case SDL_FINGERMOTION: return pushFinger(Kind::Move);
        case SDL_KEYDOWN: return pushKey(Kind::KeyDown, event.key.keysym.sym);
        case SDL_KEYUP: return pushKey(Kind::KeyUp, event.key.keysym.sym);
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        default: return;
    }
}

void AppWindow::pushPointer(Kind kind, Vec2 place, int64_t finger) const {
    // Turns y upwards and counts x from the game's edge: in a drawable of 1000 x 800 with a bar of
    // 200, the place (0.5, 0.25) becomes (300, 600).
    const Vec2 position(place.x * pixelSize.x - leftBar, (1 - place.y) * pixelSize.y);
    // The bars are no part of the game, though a drag may stray onto them.
    if (kind == Kind::Press && (position.x < 0 || position.x > Screen::Width())) return;
    // Moves and releases get here from the bars too; without the release, a drag that ends there
    // would never finish.
    Input::Push({.kind = kind, .position = position, .finger = finger});
}

void AppWindow::pushMouse(Kind kind, int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Divides by the window's size and not by pixelSize, as the mouse is measured in the desktop's
    // units. The half aims at the middle of a unit: x = 0 in a width of 500 gives 0.001.
    pushPointer(kind, (Vec2(x, y) + 0.5f) / Vec2(size), MOUSE_FINGER);
}

}  // namespace bauble
