/*
 * Captures take two steps: Draw renders a camera into a new texture lent to it as its target, then
 * Read copies a rectangle of that picture into the texture handed back. The capture functions
 * differ in the size they draw, the rectangle they read and whether alpha is forced to 1;
 * CaptureCameras also blends several drawings before reading. The remaining functions resample a
 * texture or handle PNG files under the data folder. SaveTexture uses its file name as given,
 * while the persistent functions add ".png" to theirs.
 */
#include "shell/utilities/nb_shot.h"

#include "platform/render/screen.h"
#include "platform/storage/files.h"

namespace bauble::NBShot {
namespace {

// Samples across a side for the smoothed capture.
constexpr int SMOOTHING = 2;
// The screen height at which one unit of `_ShotWidth` is one pixel; at a height of 1536 it is two.
constexpr float STRIP_REFERENCE_HEIGHT = 768;
constexpr const char* CACHE_FOLDER = "cache";

Ref<Camera> OrMain(Ref<Camera> camera) { return camera ? camera : Camera::Main(); }

Vec2 ScreenPixels() { return glm::floor(Screen::Size()); }

// What the camera sees at this size; its own target is left as it was.
Asset<Texture> Draw(Ref<Camera> camera, int width, int height) {
    // A side that was cut to 0, as by a very small ratio, becomes 1. With no camera this new
    // texture is returned undrawn.
    Asset<Texture> target = MakeAsset<Texture>(std::max(1, width), std::max(1, height));
    if (!camera) return target;
    const OptionalAsset<Texture> own = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = own;
    return target;
}

// The part of the picture inside the rectangle, in its pixels from the bottom left.
Asset<Texture> Read(const Texture& picture, Rect rect, bool opaque, int sampling = 1) {
    // The cast drops fractions, so a rectangle 10.9 wide gives 10 pixels, and one narrower than a
    // pixel still gives 1.
    const int width = std::max(1, int(rect.Size().x)), height = std::max(1, int(rect.Size().y));
    Asset<Texture> part = MakeAsset<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < sampling; ++sy) {
                for (int sx = 0; sx < sampling; ++sx) {
                    // The rectangle counts in result pixels, and the picture is `sampling` times
                    // larger each way. With sampling 2 and a rectangle starting at x = 10, result
                    // column 3 averages picture columns 26 and 27.
                    sum = sum + picture.GetPixel((int(rect.min.x) + x) * sampling + sx,
                                                 (int(rect.min.y) + y) * sampling + sy);
                }
            }
            Color color = sum * (1.f / float(sampling * sampling));
            if (opaque) color.a = 1;
            part->SetPixel(x, y, color);
        }
    }
    return part;
}

Rect Whole(const Texture& picture) { return {{0, 0}, picture.Size()}; }

Files::Path PersistentPath(const std::string& name) { return Files::DataFolder() / (name + ".png"); }

bool WritePng(const Files::Path& path, const Texture& texture) {
    const std::vector<uint8_t> png = texture.EncodePng();
    // The view only borrows the bytes, so `png` has to live until Write returns.
    return Files::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace

Asset<Texture> GetScreenShot(float ratio) {
    const Vec2 size = ScreenPixels() * ratio;
    const Asset<Texture> picture = Draw(Camera::Main(), int(size.x), int(size.y));
    return Read(*picture, Whole(*picture), true);
}

Asset<Texture> GetScreenShotWithWidth(int _ShotWidth, Ref<Camera> camera, TextureFormat) {
    const Vec2 screen = ScreenPixels();
    const Asset<Texture> picture = Draw(OrMain(camera), int(screen.x), int(screen.y));
    // On a 1024 by 1536 screen a `_ShotWidth` of 400 gives 1536 / 768 * 400 = 800 pixels, starting
    // at (1024 - 800) / 2 = 112. A value of 600 would give 1200, so it is held to the screen's
    // 1024 and starts at 0.
    const float width = std::min(screen.x, screen.y / STRIP_REFERENCE_HEIGHT * float(_ShotWidth));
    const float left = std::floor((screen.x - width) / 2);
    return Read(*picture, {{left, 0}, {left + width, screen.y}}, false);
}

Asset<Texture> GetScreenShotWithRect(Rect rect, Ref<Camera> camera, TextureFormat) {
    const Asset<Texture> picture = Draw(OrMain(camera), int(rect.Size().x), int(rect.Size().y));
    return Read(*picture, rect, false);
}

Asset<Texture> GetScreenShotWithRectaa(Rect rect, Ref<Camera> camera) {
    const Vec2 screen = ScreenPixels() * float(SMOOTHING);
    // Only the drawing is doubled: `rect` stays in screen pixels, and Read scales it up by the
    // same SMOOTHING.
    const Asset<Texture> picture = Draw(OrMain(camera), int(screen.x), int(screen.y));
    return Read(*picture, rect, true, SMOOTHING);
}

Asset<Texture> CaptureCameras(Rect rect, const std::vector<Ref<Camera>>& cameras) {
    const Vec2 screen = ScreenPixels();
    const Asset<Texture> result = MakeAsset<Texture>(int(screen.x), int(screen.y));
    for (Ref<Camera> camera : cameras) {
        // An empty handle is skipped and not replaced by the main camera, as OrMain would do in
        // the single captures.
        if (!camera) continue;
        const Asset<Texture> layer = Draw(camera, result->Width(), result->Height());
        for (int y = 0; y < result->Height(); ++y) {
            for (int x = 0; x < result->Width(); ++x) {
                const Color over = layer->GetPixel(x, y), under = result->GetPixel(x, y);
                Color mixed = Lerp(under, over, over.a);
                // Alpha is worked out apart from the colour blend, so that coverage adds up: 0.5
                // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Where the upper layer has alpha 0, what
                // lies under it keeps its own.
                mixed.a = over.a + under.a * (1 - over.a);
                result->SetPixel(x, y, mixed);
            }
        }
    }
    return Read(*result, rect, false);
}

Asset<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    Asset<Texture> scaled = MakeAsset<Texture>(targetWidth, targetHeight, source.Format());
    for (int y = 0; y < scaled->Height(); ++y) {
        for (int x = 0; x < scaled->Width(); ++x) {
            // The sample points start at 0 and stop short of 1: a target 4 wide samples at 0,
            // 0.25, 0.5 and 0.75.
            scaled->SetPixel(x, y,
                             source.GetPixelBilinear({float(x) / targetWidth, float(y) / targetHeight}));
        }
    }
    return scaled;
}

std::string SaveTexture(const std::string& fileName, const Texture* texture) {
    if (!texture) return "";
    const Files::Path folder = Files::DataFolder() / CACHE_FOLDER;
    Files::CreateFolder(folder);
    const Files::Path path = folder / fileName;
    WritePng(path, *texture);
    return path.string();
}

void SaveTextureToPersistentDataPath(const Texture& texture, const std::string& name) {
    WritePng(PersistentPath(name), texture);
}

std::string GetTexturePersistentDataPath(const std::string& name) { return PersistentPath(name).string(); }

void DeleteTextureInPersistentDataPath(const std::string& name) {
    // Deleting a name that has no file does nothing.
    if (Files::Exists(PersistentPath(name))) Files::Delete(PersistentPath(name));
}

}  // namespace bauble::NBShot
