// The OpenGL ES context, and the seam between drawing and the window.
#pragma once

struct SDL_Window;

namespace bauble::GlContext {

// Call before the window is made, which needs SDL_WINDOW_OPENGL.
void SetWindowAttributes();
// Throws std::runtime_error with one clear line when there is no OpenGL ES 3.1.
void Start(SDL_Window* window);
// With a hidden window of its own, which needs no display.
void StartOffscreen();
// Shows the last drawn frame with its bottom left at that pixel of the window and bars around it, and swaps.
void Present(int left, int bottom);
// Call before the window is destroyed.
void Stop();
// Stops the context of StartOffscreen and closes its window; StartOffscreen may start another.
void StopOffscreen();

}  // namespace bauble::GlContext
