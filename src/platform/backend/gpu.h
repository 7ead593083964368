// What drawing asks of the GPU. Nothing but IsStarted may be called before the context has started.
#pragma once

#include "platform/render/draw_item.h"

namespace bauble::Gpu {

inline constexpr int SHADOW_MAP_SIZE = 512;

// The values that all draws of a pass share: the block "Pass" of assets/shaders/pass.glsl, field by field.
struct PassValues {
    Mat4 viewProjection{1};
    Mat4 worldToShadow{0};
    Mat4 worldToStudio{1};
    // The camera's place with w = 1, or the direction towards an orthographic one with w = 0.
    Vec4 eye{0, 0, -1, 0};
    Vec4 toLight{0, 1, 0, 0};
    float exposure = 1;
    float shadowStrength = 0;
    // The width of a texel of the shadow map, in the world.
    float shadowTexel = 0;
    float time = 0;
    // Straight colour, and its strength: 1 with fog, 0 without.
    Vec4 fogColor{0};
    // The distances where fog starts and where it is whole.
    Vec4 fogRange{0, 1, 0, 0};
};

bool IsStarted();
// Counts the contexts started so far: what an earlier one held on the GPU is gone with it.
int Generation();

// Draws go to the pass that was last begun. A scene pass has depth and smooth edges; without a target it
// draws the screen's picture.
void BeginScenePass(const Texture* target, const PassValues& values, std::optional<Color> clearColor,
                    bool clearDepth);
// Draws on the screen's picture with one sample to a pixel and no depth, for what smooths its own edges. The
// picture drawn so far is kept, and a scene pass begun later carries on from what this drew.
void BeginFlatScreenPass(const PassValues& values, std::optional<Color> clearColor);
// Moves the picture of a scene pass into its target.
void ResolveInto(Texture& target);
// Frees the samples that cameras drawing into textures share, unless one of them has drawn since the last
// call: a photo's are let go soon after it is taken, a preview's are kept while it shows. Call it once a
// drawn frame.
void LetGoOfIdleTargets();
// Keeps a copy of the screen's picture as drawn so far, in place of the one kept before.
void KeepScreen();
// Makes the kept picture the screen's, as a flat pass leaves it: its depth is not kept. False, and nothing
// done, when there is none of the screen's size.
bool RestoreKeptScreen();
// The shadow map keeps a layer of the casters that stand still, drawn into it with this pass; a shadow pass
// that `startsFromSettled` begins with a copy of that layer rather than with nothing.
void BeginSettledShadowPass(const PassValues& values);
void BeginShadowPass(const PassValues& values, bool startsFromSettled);
// Straight into the texture.
void BeginTexturePass(Texture& target, const PassValues& values);

// A shader that fails to build is one fault, and draws nothing from then on.
void Draw(const DrawItem& item);
// Whether the item's shader reads the pass's clock, so that what it draws changes while all else stays.
bool ReadsTime(const DrawItem& item);
// Covers the pass's target, or the part of it within `scissor`; its view must be the identity.
void DrawQuad(const Material& material, const Texture* source, std::optional<Rect> scissor = std::nullopt);
// Draws of the whole process.
int64_t DrawCount();
// Seconds of the whole process spent in the calls that carry out the kernels, or wait for the GPU before
// pixels are read back or a pass reads what the passes before it drew. A software driver does the GPU's
// work on the processor, much of it in these calls.
double WorkSeconds();
// Waits until the GPU has done all that it was asked, for measuring.
void Finish();
// Call before a pass that reads what the passes before it drew. The software driver draws on threads of its
// own and waits for them there, inside the pass's first draw; here it waits for them at once, so that the
// wait is the GPU's work and not the draw's. A hardware driver orders the passes itself: nothing is done.
void AwaitPasses();

// Wipes a texture to one colour on the GPU.
void Fill(Texture& target, Color color);

struct TexelCount {
    int64_t differing = 0;
    int64_t covered = 0;
};
// With a compute pass, among the texels where `mask` (same size) has red above a half: how many there are,
// and how many differ from `reference` by more than `threshold` in some channel. Only the two sums come
// back from the GPU.
TexelCount CountDifferingTexels(const Texture& texture, const Texture& mask, Color reference,
                                float threshold);

// Whether the context runs compute kernels, and whether it draws on the processor rather than a GPU.
bool SupportsCompute();
bool IsSoftwareRenderer();

// One run of a kernel of assets/shaders/<shader>.comp, built with KERNEL_<kernel> defined. Its uniforms take
// the values of their names, textures from `textures` first.
struct ComputeDispatch {
    std::string_view shader;
    std::string_view kernel;
    // Names the two together, for as long as the program lives.
    const std::string& key;
    const Material* values = nullptr;
    const Material* textures = nullptr;
    glm::ivec3 groups{1};
};
// Throws std::runtime_error when the kernel does not build or a texture it uses is unset.
void DispatchCompute(const ComputeDispatch& dispatch);

// The screen's picture as drawn so far.
Texture& ResolveScreen();
// Puts the screen's picture into the window's own buffer, `left` and `bottom` pixels in, with bars of
// `bars` round it.
void ShowScreen(int left, int bottom, Color bars);
// Fills `bytes` in the texture's own format.
void ReadBack(const Texture& texture, std::span<uint8_t> bytes);

}  // namespace bauble::Gpu
