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
int64_t drawsBeforeFrame = 0;

void BlitFrom(const Texture* source, Texture& target, const Material& material) {
    if (!IsStarted()) return;
    Gpu::BeginTexturePass(target, {});
    Gpu::DrawQuad(material, source);
}

}  // namespace

void StartOffscreen(int width, int height) {
    if (!IsStarted()) GlContext::StartOffscreen();
    Screen::SetSize(width, height);
}

bool IsStarted() { return Gpu::IsStarted(); }

bool IsSoftwareRenderer() { return Gpu::IsSoftwareRenderer(); }

void DrawFrame() {
    if (!IsStarted()) return;
    drawsBeforeFrame = Gpu::DrawCount();
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    std::erase_if(cameras, [](Camera* camera) { return !camera->node->IsShown(); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    const auto clearsScreen = [](Camera* camera) {
        return !camera->targetTexture && camera->clearMode == ClearMode::SolidColor;
    };
    if (std::ranges::none_of(cameras, clearsScreen)) Gpu::BeginScenePass(nullptr, {}, BLACK, true);
    const auto keepsDepth = [](Camera* camera) {
        return !camera->targetTexture && camera->clearMode == ClearMode::Nothing;
    };
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        const bool getsWiped =
            !(*camera)->targetTexture && std::any_of(camera + 1, cameras.end(), clearsScreen);
        // A picture shown again has no depth, which a later camera that keeps the depth would miss.
        const bool mayShowLastPicture = std::none_of(camera + 1, cameras.end(), keepsDepth);
        if (!getsWiped) Faults::Guard("drawing", [&] { DrawCameraPass(**camera, mayShowLastPicture); });
    }
}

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
