#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/render/gpu_copy.h"

namespace bauble {

// Channels that a format lacks read as 0, and alpha as 1.
enum class TextureFormat { RGBA8, R8, RGBAHalf };
enum class TextureWrap { Clamp, Repeat };
// Mipmaps is linear, and also smooth when drawn small; choose it before the texture is first drawn.
enum class TextureFilter { Point, Linear, Mipmaps };

// A picture with straight alpha, its first row at the bottom. Any texture can be both edited here and drawn
// into by a camera or a blit: pixels travel to and from the GPU when the other side next needs them. Shaders
// read the values as they are stored.
class Texture {
public:
    // All zero at first. A side is at least 1.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    // A picture whose pixels are made only when first needed, drawn or read: `makeBytes` gives them, row
    // after row, or fewer bytes than that when it fails, and the picture then stays clear.
    Texture(int width, int height, std::function<std::vector<uint8_t>()> makeBytes);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;
    // False for a picture that is drawn and seldom read: once on the GPU, its bytes here are let go, and
    // reading it later brings them back.
    bool keepsBytes = true;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    TextureFormat Format() const { return format; }

    // A place outside the picture is wrapped or clamped.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(Vec2 uv) const;
    std::vector<Color> GetPixels() const;
    // A place outside the picture is ignored.
    void SetPixel(int x, int y, Color color);
    // Throws unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> colors);
    void Fill(Color color);

    // Row after row with no padding. EditBytes marks the texture as changed, so call it for each change.
    std::span<const uint8_t> Bytes() const;
    std::span<uint8_t> EditBytes();

    Asset<Texture> Clone() const;
    std::vector<uint8_t> EncodePng() const;
    // Empty when the bytes are no PNG.
    static Asset<Texture> DecodePng(std::span<const uint8_t> png);
    // Changes decoded RGBA8 pixels in place: the bytes, the width and the height.
    using Preparation = std::function<void(std::span<uint8_t> rgba, int width, int height)>;
    // Reads only the PNG's size, and decodes it when its pixels are first needed, `prepare` then changing
    // them; empty when the bytes are no PNG. Pixels that turn out damaged leave the picture clear.
    static Asset<Texture> DecodePngWhenNeeded(std::string png, Preparation prepare = {});
    // A picture that the GPU draws (a model's, say), so that only this thread can make it: an interface
    // leaves it out until it is made, and makes a few of those it shows in each drawn frame.
    static Asset<Texture> DrawnWhenShown(int width, int height, std::function<std::vector<uint8_t>()> draw);

    // For the backend.
    GpuCopy& OnGpu() const { return gpu; }
    void MarkDrawnInto() {
        gpuIsNewer = true;
        opaque.reset();
        gpu.MarkChangedOnGpu();
    }
    // The GPU now holds all of the picture: unless it keeps its bytes, the texture frees them.
    void MarkUploaded() const;
    // False while the texture is all zero or lives on the GPU alone.
    bool HasBytes() const { return !bytes.empty() || makeBytes; }
    // False while the pixels of a picture made when first needed are still to be made.
    bool IsMade() const { return !makeBytes; }
    // Whether every pixel is known to have alpha 1; false while that is unknown, as for a picture that is yet
    // to be made or that the GPU drew into.
    bool IsOpaque() const;
    // False while a picture drawn when shown is still to be drawn: until then it is not to be shown.
    bool IsReadyToShow() const { return !makeBytes || !drawnWhenShown; }
    // Makes the pixels of those of the pictures that are still to be made, side by side on other threads,
    // for a set that is about to be drawn. Pictures drawn when shown are left for DrawSome.
    static void MakeTogether(std::span<const Texture* const> pictures);
    // Draws, on this thread, the first `count` of the pictures drawn when shown that are still to be made.
    static void DrawSome(std::span<const Texture* const> pictures, ptrdiff_t count);

private:
    size_t pixelSize() const;
    bool findOpaque() const;
    Color decode(const uint8_t* pixel) const;
    void encode(Color color, uint8_t* pixel) const;

    int width;
    int height;
    TextureFormat format;
    mutable std::vector<uint8_t> bytes;
    mutable std::function<std::vector<uint8_t>()> makeBytes;
    mutable bool gpuIsNewer = false;
    // Whether the pixels are opaque, once looked at; forgotten when they change.
    mutable std::optional<bool> opaque;
    bool drawnWhenShown = false;
    mutable GpuCopy gpu;
};

}  // namespace bauble
