/*
 * Keeps a picture's pixels in one of three states: bytes held here, a function still to make them,
 * or newer pixels on the GPU. Bytes settles any of these into `bytes`, and even const calls can
 * move a texture from one state to another. Edits go through EditBytes, which also marks the GPU's
 * copy as out of date and forgets the known opacity. MakeTogether and DrawSome do the making ahead
 * of time for many pictures at once.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/backend/gpu.h"
#include "platform/backend/png_codec.h"
#include "platform/base/log.h"

namespace bauble {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }
float FromByte(uint8_t value) { return value / 255.0f; }

int Wrapped(int index, int size, TextureWrap wrap) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 in a size
    // of 4 gives -1 + 4 = 3. Clamped, it gives 0.
    return wrap == TextureWrap::Repeat ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width(std::max(width, 1)), height(std::max(height, 1)), format(format) {}

Texture::Texture(int width, int height, std::function<std::vector<uint8_t>()> makeBytes)
    : Texture(width, height) {
    this->makeBytes = std::move(makeBytes);
}

Color Texture::GetPixel(int x, int y) const {
    const size_t index = size_t(Wrapped(y, height, wrap)) * width + Wrapped(x, width, wrap);
    return decode(&Bytes()[index * pixelSize()]);
}

Color Texture::GetPixelBilinear(Vec2 uv) const {
    // Pixel centres lie at halves. In a width of 4, u = 0.5 gives 1.5, which mixes pixels 1 and 2
    // equally.
    const Vec2 place = uv * Size() - 0.5f;
    const glm::ivec2 corner(glm::floor(place));
    const Vec2 share = glm::fract(place);
    const auto row = [&](int y) { return Lerp(GetPixel(corner.x, y), GetPixel(corner.x + 1, y), share.x); };
    return Lerp(row(corner.y), row(corner.y + 1), share.y);
}

std::vector<Color> Texture::GetPixels() const {
    const std::span<const uint8_t> source = Bytes();
    std::vector<Color> colors(size_t(width) * height);
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = decode(&source[i * pixelSize()]);
    return colors;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    encode(color, &EditBytes()[(size_t(y) * width + x) * pixelSize()]);
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != size_t(width) * height) throw std::invalid_argument("SetPixels: wrong pixel count");
    // Every pixel is about to be replaced, so this spares EditBytes a costly read from the GPU.
    gpuIsNewer = false;
    const std::span<uint8_t> target = EditBytes();
    for (size_t i = 0; i < colors.size(); ++i) encode(colors[i], &target[i * pixelSize()]);
}

void Texture::Fill(Color color) {
    gpuIsNewer = false;
    const std::span<uint8_t> target = EditBytes();
    const size_t step = pixelSize();
    encode(color, target.data());
    // Each byte repeats the one a whole pixel before it, so the first pixel spreads through the
    // picture.
    for (size_t i = step; i < target.size(); ++i) target[i] = target[i - step];
}

std::span<const uint8_t> Texture::Bytes() const {
    // The function is taken out before it runs, so it runs once even if it throws, and the picture
    // then stays clear.
    if (makeBytes) bytes = std::exchange(makeBytes, nullptr)();
    // Fills up a short or empty result with zeros, and gives ReadBack a buffer of the full size.
    bytes.resize(size_t(width) * height * pixelSize());
    if (std::exchange(gpuIsNewer, false)) Gpu::ReadBack(*this, bytes);
    return bytes;
}

std::span<uint8_t> Texture::EditBytes() {
    // Called for its effect: an edit of a few pixels must land on the current picture, not on
    // stale or missing bytes.
    Bytes();
    gpu.MarkChanged();
    opaque.reset();
    return bytes;
}

void Texture::MarkUploaded() const {
    if (keepsBytes || gpuIsNewer) return;
    // The bytes are about to go, and reading them back later would cost far more.
    IsOpaque();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<uint8_t>().swap(bytes);
    gpuIsNewer = true;
}

Asset<Texture> Texture::Clone() const {
    auto copy = MakeAsset<Texture>(width, height, format);
    copy->wrap = wrap;
    copy->filter = filter;
    // Makes the pixels here first, so that the function runs once for both textures.
    if (makeBytes) Bytes();
    if (gpuIsNewer) {
        // Read straight into the copy: a picture that the GPU draws, such as the screen's, keeps no bytes
        // of its own for it.
        copy->bytes.resize(size_t(width) * height * pixelSize());
        Gpu::ReadBack(*this, copy->bytes);
    } else {
        copy->bytes = bytes;
    }
    return copy;
}

std::vector<uint8_t> Texture::EncodePng() const {
    if (format == TextureFormat::RGBA8) return EncodePng(width, height, Bytes());
    // Other formats go through an RGBA8 texture, where half-float values are clamped to 0 to 1.
    // That texture takes the branch above, so the call ends there.
    Texture converted(width, height);
    converted.SetPixels(GetPixels());
    return converted.EncodePng();
}

std::vector<uint8_t> Texture::EncodePng(int width, int height, std::span<const uint8_t> rgba) {
    return PngCodec::Encode(width, height, rgba);
}

Asset<Texture> Texture::DecodePng(std::span<const uint8_t> png) {
    std::optional<PngCodec::Picture> picture = PngCodec::Decode(png);
    if (!picture) return nullptr;
    auto texture = MakeAsset<Texture>(picture->width, picture->height);
    texture->bytes = std::move(picture->rgba);
    return texture;
}

void Texture::MakeTogether(std::span<const Texture* const> pictures) {
    std::vector<const Texture*> unmade;
    for (const Texture* picture : pictures) {
        // A picture listed twice is taken once; otherwise two threads could run the same function
        // at the same time.
        if (picture && picture->makeBytes && !picture->drawnWhenShown &&
            std::ranges::find(unmade, picture) == unmade.end())
            unmade.push_back(picture);
    }
    // A single picture gains nothing from threads and is left for Bytes to make.
    if (unmade.size() < 2) return;
    std::vector<std::vector<uint8_t>> made(unmade.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, and each result has its own slot, so
        // no lock is needed. The textures themselves are not changed yet.
        for (size_t index; (index = next++) < unmade.size();) made[index] = unmade[index]->makeBytes();
    };
    // This thread works too, hence the - 1: ten pictures on eight hardware threads take seven
    // helpers. The count may be reported as 0, so at least 2 is assumed.
    const size_t helpers =
        std::min<size_t>(unmade.size(), std::max(std::thread::hardware_concurrency(), 2u)) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // Destroying a jthread joins it, so all results are complete before they are moved into the
    // textures below.
    threads.clear();
    for (size_t i = 0; i < unmade.size(); ++i) {
        unmade[i]->bytes = std::move(made[i]);
        unmade[i]->makeBytes = nullptr;
    }
}

void Texture::DrawSome(std::span<const Texture* const> pictures, ptrdiff_t count) {
    for (const Texture* picture : pictures) {
        if (count <= 0) return;
        // Pictures already made, and those of the other kind, pass without using up the count.
        if (!picture || picture->IsReadyToShow()) continue;
        // One that fails stays clear.
        Faults::Guard("drawing a picture", [picture] { picture->Bytes(); });
        --count;
    }
}

Asset<Texture> Texture::DrawnWhenShown(int width, int height, std::function<std::vector<uint8_t>()> draw) {
    auto picture = MakeAsset<Texture>(width, height, std::move(draw));
    picture->drawnWhenShown = true;
    return picture;
}

Asset<Texture> Texture::DecodePngWhenNeeded(std::string png, Preparation prepare) {
    const std::optional<glm::ivec2> size = PngCodec::Size(AsBytes(png));
    if (!size) return nullptr;
    return MakeAsset<Texture>(size->x, size->y,
                              [png = std::move(png), prepare = std::move(prepare), size = *size] {
                                  std::optional<PngCodec::Picture> picture = PngCodec::Decode(AsBytes(png));
                                  // The texture already has the size read from the header, so a
                                  // picture of another size counts as damaged. Its empty result
                                  // becomes zeros in Bytes.
                                  if (!picture || picture->width != size.x || picture->height != size.y)
                                      return std::vector<uint8_t>();
                                  if (prepare) prepare(picture->rgba, size.x, size.y);
                                  return std::move(picture->rgba);
                              });
}

bool Texture::IsOpaque() const {
    // Looks only at bytes that are present and current. Otherwise an earlier answer stands, such
    // as the one MarkUploaded gets before it frees the bytes.
    if (!opaque && IsMade() && !gpuIsNewer) opaque = findOpaque();
    return opaque.value_or(false);
}

bool Texture::findOpaque() const {
    if (format == TextureFormat::R8) return true;
    // Missing bytes are zero, and so clear.
    if (format != TextureFormat::RGBA8 || bytes.size() < size_t(width) * height * 4) return false;
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

size_t Texture::pixelSize() const {
    return format == TextureFormat::R8 ? 1 : format == TextureFormat::RGBA8 ? 4 : 8;
}

Color Texture::decode(const uint8_t* pixel) const {
    if (format == TextureFormat::R8) return {FromByte(pixel[0]), 0, 0, 1};
    if (format == TextureFormat::RGBA8) {
        return {FromByte(pixel[0]), FromByte(pixel[1]), FromByte(pixel[2]), FromByte(pixel[3])};
    }
    uint16_t halves[4];
    // Copied rather than cast, since a byte pointer need not be aligned for 16-bit values.
    std::memcpy(halves, pixel, sizeof halves);
    return {glm::unpackHalf1x16(halves[0]), glm::unpackHalf1x16(halves[1]), glm::unpackHalf1x16(halves[2]),
            glm::unpackHalf1x16(halves[3])};
}

void Texture::encode(Color color, uint8_t* pixel) const {
    const Vec4 channels = color.ToVec4();
    if (format == TextureFormat::RGBAHalf) {
        uint16_t halves[4];
        for (int i = 0; i < 4; ++i) halves[i] = glm::packHalf1x16(channels[i]);
        std::memcpy(pixel, halves, sizeof halves);
        return;
    }
    // In these formats a channel is one byte, so the pixel's size is also its channel count; R8
    // keeps only red.
    for (int i = 0, count = static_cast<int>(pixelSize()); i < count; ++i) pixel[i] = ToByte(channels[i]);
}

}  // namespace bauble
