/*
 * Owns the one OpenGL ES context, made either for a window that the caller keeps or for a hidden
 * one of its own. SetWindowAttributes must run before the window is created, and Start then makes
 * the context and the device on top of it. StopOffscreen undoes what StartOffscreen set up, while
 * Stop ends only the device and the context.
 */
#include "platform/backend/gl_context.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/backend/gl_device.h"
#include "platform/backend/gl_objects.h"
#include "platform/backend/gpu.h"

namespace bauble::GlContext {
namespace {

constexpr Color BAR_COLOR = Color::Hex(0x2E1C47);

SDL_Window* currentWindow = nullptr;
SDL_GLContext context = nullptr;
SDL_Window* offscreenWindow = nullptr;

[[noreturn]] void Fail() {
    throw std::runtime_error(std::string("OpenGL ES 3.1 is not available: ") + SDL_GetError());
}

}  // namespace

void SetWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only ever receives a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void Start(SDL_Window* window) {
    context = SDL_GL_CreateContext(window);
    if (!context) Fail();
    currentWindow = window;
    // Needs the context, which SDL has made current on creating it.
    gl::StartDevice();
}

void StartOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    SetWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) Fail();
    Start(window);
    // Set here alone, so StopOffscreen does nothing for a window that was given to Start directly.
    offscreenWindow = window;
    // The driver's threads must be idle before its own exit handlers run.
    static const bool stopsAtExit = std::atexit(Stop) == 0;
    (void)stopsAtExit;
}

void StopOffscreen() {
    if (!offscreenWindow) return;
    // The context goes before its window, and the video subsystem last.
    Stop();
    SDL_DestroyWindow(std::exchange(offscreenWindow, nullptr));
    currentWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Present(int left, int bottom) {
    Gpu::ShowScreen(left, bottom, BAR_COLOR);
    SDL_GL_SwapWindow(currentWindow);
}

void Stop() {
    // Lets the handler at exit run after StopOffscreen without stopping twice.
    if (!context) return;
    glFinish();
    // Must come before the context is deleted, as GL calls need a current one.
    gl::StopDevice();
    SDL_GL_DeleteContext(context);
    context = nullptr;
}

}  // namespace bauble::GlContext
