/*
 * Packs bottom-up RGBA pixels into a PNG held in memory and unpacks them again through libpng's
 * simplified API. Size stops after the header, while Decode goes on to the pixels. Both reading
 * paths apply the same side limit, and Encode and Decode flip the rows with the same stride.
 */
#include "platform/backend/png_codec.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace bauble::PngCodec {
namespace {

constexpr uint32_t MAX_SIDE = 8192;

// A negative stride tells the library that the rows run upwards.
png_int_32 UpwardStride(const png_image& image) {
    // For RGBA a row 2 pixels wide gives -8.
    return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
}

}  // namespace

// `rgba` must hold width * height * 4 bytes, since its length is not checked here.
std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), UpwardStride(image), nullptr)) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
    }
    // The buffer began at the worst-case size; the write has set `size` to the bytes used.
    png.resize(size);
    return png;
}

std::optional<glm::ivec2> Size(std::span<const uint8_t> png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    const glm::ivec2 size(image.width, image.height);
    // An abandoned read must be freed; width and height stay in the struct.
    png_image_free(&image);
    if (image.width > MAX_SIDE || image.height > MAX_SIDE) return std::nullopt;
    return size;
}

std::optional<Picture> Decode(std::span<const uint8_t> png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Checked before allocating, so the buffer is at most 8192 * 8192 * 4 bytes, 256 MiB.
    if (image.width > MAX_SIDE || image.height > MAX_SIDE) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), UpwardStride(image), nullptr))
        return std::nullopt;
    return Picture{static_cast<int>(image.width), static_cast<int>(image.height), std::move(rgba)};
}

}  // namespace bauble::PngCodec
