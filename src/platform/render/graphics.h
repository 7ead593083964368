// Drawing as a whole. Until it is started, everything works but no pixel is drawn.
#pragma once

#include "platform/render/draw_item.h"

namespace bauble {
class Camera;
}

namespace bauble::Graphics {

// Starts drawing with no display and sets the screen's size. Throws std::runtime_error when there is no
// OpenGL ES 3.1. A window starts drawing through backend/gl_context.h instead.
void StartOffscreen(int width, int height);
bool IsStarted();
// For a game begun anew in the same process, as each test is: offscreen drawing stops as if it had never
// started, and StartOffscreen starts it afresh. What the GPU held is gone; meshes and textures go to it
// again.
void StopOffscreen();
// Whether the pictures are drawn by the processor, which is far slower than a GPU.
bool IsSoftwareRenderer();

// For the loop: every enabled camera draws, in order of depth.
void DrawFrame();
// For the interface, before the next drawn frame: what `camera` draws on the screen, or when null what is
// drawn over every camera, covers the whole screen opaquely. The cameras that draw on the screen before it
// are then left out, as those are that a later camera wipes.
void CoverScreen(const Camera* camera);
// The last drawn frame; EncodePng makes a file of it.
Asset<Texture> Screenshot();
// Since the start of the last drawn frame, shadows and blits included.
int DrawCalls();

// Of everything lit: -100 is black, 0 as authored, 100 twice as bright.
float Brightness();
void SetBrightness(float brightness);

// Covers `target` with the material, whose main texture is `source`. The two must differ.
void Blit(const Texture& source, Texture& target, const Material& material);
void Blit(const Texture& source, Texture& target);
// For a material that needs no source.
void Blit(Texture& target, const Material& material);
// Draws over what `target` holds, without depth or shadows.
void DrawInto(Texture& target, const DrawItem& item, const Mat4& viewProjection = Mat4(1));

}  // namespace bauble::Graphics
