/*
 * Draws a frame by running the shown cameras' passes in order of depth, leaving out screen cameras
 * whose picture a later one would cover or wipe. Covers gather between frames and are taken out by
 * the next DrawFrame that finds drawing started, so each counts for one frame. Blits and DrawInto
 * open a pass of their own on a texture and issue one draw into it.
 */
#include "platform/render/graphics.h"

#include "platform/backend/gl_context.h"
#include "platform/backend/gpu.h"
#include "platform/render/camera.h"
#include "platform/render/camera_pass.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"

namespace bauble::Graphics {
namespace {

float pictureBrightness = 0;
// DrawCalls subtracts this from the running count, so it must be set before anything in the frame
// draws.
int64_t drawsBeforeFrame = 0;
// What covers the screen in the next drawn frame; null for what is drawn over every camera.
std::vector<const Camera*> covers;

void BlitFrom(const Texture* source, Texture& target, const Material& material) {
    if (!IsStarted()) return;
    Gpu::BeginTexturePass(target, {});
    Gpu::DrawQuad(material, source);
}

}  // namespace

void StartOffscreen(int width, int height) {
    // Once drawing is started, a further call only changes the size.
    if (!IsStarted()) GlContext::StartOffscreen();
    Screen::SetSize(width, height);
}

bool IsStarted() { return Gpu::IsStarted(); }

void StopOffscreen() { GlContext::StopOffscreen(); }

bool IsSoftwareRenderer() { return Gpu::IsSoftwareRenderer(); }

void DrawFrame() {
    if (!IsStarted()) return;
    drawsBeforeFrame = Gpu::DrawCount();
    Gpu::LetGoOfIdleTargets();
    // A copy, so that filtering and sorting leave the roster in its own order.
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    std::erase_if(cameras, [](Camera* camera) { return !camera->node->IsShown(); });
    // Stable, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    // Cameras on the screen before the last one that is covered, or all of them, draw nothing that shows.
    const std::vector<const Camera*> coveredBy = std::exchange(covers, {});
    const auto isCovered = [&](const Camera* camera) { return std::ranges::count(coveredBy, camera) > 0; };
    auto firstShown = cameras.begin();
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        // The last match wins: with screen cameras A, B and C, and B and A both covered, A alone
        // is hidden.
        if (isCovered(*camera)) firstShown = camera;
    }
    // Every screen camera then counts as hidden, while those with a target texture still draw.
    if (isCovered(nullptr)) firstShown = cameras.end();
    const auto isHidden = [&](auto camera) { return !(*camera)->targetTexture && camera < firstShown; };

    const auto clearsScreen = [](Camera* camera) {
        return !camera->targetTexture && camera->clearMode == ClearMode::SolidColor;
    };
    // Looks only at the cameras from firstShown on, since a hidden one clears nothing. After a
    // null cover that range is empty, none_of holds, and the black pass is begun as well.
    if (std::none_of(firstShown, cameras.end(), clearsScreen)) Gpu::BeginScenePass(nullptr, {}, BLACK, true);
    const auto keepsDepth = [](Camera* camera) {
        return !camera->targetTexture && camera->clearMode == ClearMode::Nothing;
    };
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        // Starts at the next camera, so the last one that clears to a colour doesn't count itself
        // as wiped.
        const bool getsWiped =
            !(*camera)->targetTexture && std::any_of(camera + 1, cameras.end(), clearsScreen);
        // A picture shown again has no depth, which a later camera that keeps the depth would miss.
        const bool mayShowLastPicture = std::none_of(camera + 1, cameras.end(), keepsDepth);
        if (!getsWiped && !isHidden(camera))
            Faults::Guard("drawing", [&] { DrawCameraPass(**camera, mayShowLastPicture); });
    }
}

void CoverScreen(const Camera* camera) { covers.push_back(camera); }

Asset<Texture> Screenshot() {
    return IsStarted() ? Gpu::ResolveScreen().Clone() : MakeAsset<Texture>(Screen::Width(), Screen::Height());
}

int DrawCalls() { return static_cast<int>(Gpu::DrawCount() - drawsBeforeFrame); }

float Brightness() { return pictureBrightness; }

void SetBrightness(float brightness) { pictureBrightness = std::clamp(brightness, -100.0f, 100.0f); }

void Blit(const Texture& source, Texture& target, const Material& material) {
    BlitFrom(&source, target, material);
}

void Blit(const Texture& source, Texture& target) { BlitFrom(&source, target, Material("copy")); }

void Blit(Texture& target, const Material& material) { BlitFrom(nullptr, target, material); }

void DrawInto(Texture& target, const DrawItem& item, const Mat4& viewProjection) {
    if (!IsStarted()) return;
    Gpu::BeginTexturePass(target, {.viewProjection = viewProjection});
    Gpu::Draw(item);
}

}  // namespace bauble::Graphics
