/*
 * Makes sprites from a texture, a drawing function or a PNG. On each of these ways the pixels pass
 * through SpreadColors, at once or when the picture is first needed, and the texture is set to use
 * mipmaps.
 */
#include "platform/ui/sprite.h"

#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace bauble {
namespace {

// Gives each clear pixel the colour of the nearest ones that show, by way of ever smaller copies. Filtering
// then mixes in that colour at an edge, and not black.
void SpreadColors(std::span<uint8_t> rgba, int width, int height) {
    // Ends the recursion. Halves round up, so 5 by 3 goes to 3 by 2, 2 by 1 and 1 by 1.
    if (width == 1 && height == 1) return;
    const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
    const auto coarseIndex = [&](int x, int y) { return size_t(y / 2) * halfWidth + x / 2; };
    const auto pixelAt = [&](int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; };

    std::vector<glm::ivec4> sums(size_t(halfWidth) * halfHeight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = pixelAt(x, y);
            // Colours are weighted by alpha, and the fourth component sums the alpha itself. Clear
            // pixels thus add nothing to the average.
            sums[coarseIndex(x, y)] += glm::ivec4(pixel[0], pixel[1], pixel[2], 1) * int(pixel[3]);
        }
    }
    std::vector<uint8_t> coarse(sums.size() * 4);
    for (size_t i = 0; i < sums.size(); ++i) {
        // A block with nothing to show stays clear here and gets its colour from the next coarser
        // copy.
        if (sums[i].a == 0) continue;
        for (int channel = 0; channel < 3; ++channel)
            coarse[i * 4 + channel] = uint8_t(sums[i][channel] / sums[i].a);
        // Rounded up, so that a block with a total alpha of 1 still counts as showing. At 0, the
        // recursion would overwrite its colour.
        coarse[i * 4 + 3] = uint8_t((sums[i].a + 3) / 4);
    }
    // Must come before the copying back, as it fills the blocks that are still clear.
    SpreadColors(coarse, halfWidth, halfHeight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Writes three channels only: alpha stays 0, and pixels that show keep their exact
            // colour.
            if (pixelAt(x, y)[3] == 0) std::copy_n(&coarse[coarseIndex(x, y) * 4], 3, pixelAt(x, y));
        }
    }
}

}  // namespace

// Reads the size at once, so the texture must not be null.
Sprite::Sprite(Asset<Texture> texture) : texture(texture), rect{{}, texture->Size()} {}

Asset<Sprite> Sprite::FromPicture(const Texture& picture) {
    auto copy = MakeAsset<Texture>(picture.Width(), picture.Height());
    copy->filter = TextureFilter::Mipmaps;
    // Equal formats allow a plain copy of the bytes; others are converted through pixels.
    if (picture.Format() == copy->Format()) {
        std::ranges::copy(picture.Bytes(), copy->EditBytes().begin());
    } else {
        copy->SetPixels(picture.GetPixels());
    }
    SpreadColors(copy->EditBytes(), copy->Width(), copy->Height());
    copy->keepsBytes = false;
    return MakeAsset<Sprite>(copy);
}

Asset<Sprite> Sprite::DrawnWhenShown(int width, int height, std::function<Asset<Texture>()> draw) {
    const Asset<Texture> picture =
        Texture::DrawnWhenShown(width, height, [width, height, draw = std::move(draw)] {
            // Runs later than this call, which is why the size is captured by value and `draw` is
            // moved in.
            const Asset<Texture> drawn = draw();
            // SpreadColors indexes four bytes a pixel at exactly this size, so anything else is
            // turned down with an empty result.
            if (!drawn || drawn->Width() != width || drawn->Height() != height ||
                drawn->Format() != TextureFormat::RGBA8)
                return std::vector<uint8_t>();
            std::vector<uint8_t> rgba(drawn->Bytes().begin(), drawn->Bytes().end());
            SpreadColors(rgba, width, height);
            return rgba;
        });
    picture->filter = TextureFilter::Mipmaps;
    picture->keepsBytes = false;
    return MakeAsset<Sprite>(picture);
}

Asset<Sprite> Sprite::FromArt(const std::string& key) {
    std::optional<std::string> png = Files::Read(Files::AssetsFolder() / "art" / (key + ".png"));
    // A missing file gives null, as does a PNG for which no texture comes back.
    if (!png) return nullptr;
    // Many pictures of a window never show, or not at once, so each is decoded when first drawn.
    const Asset<Texture> picture = Texture::DecodePngWhenNeeded(std::move(*png), SpreadColors);
    if (!picture) return nullptr;
    picture->filter = TextureFilter::Mipmaps;
    picture->keepsBytes = false;
    return MakeAsset<Sprite>(picture);
}

}  // namespace bauble
