// Pixels are 8-bit RGBA with the first row at the bottom.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace bauble::PngCodec {

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> rgba;
};

// The width and height, read from the header alone; nothing for bytes that do not start as a PNG does, or
// for a picture too large to be a texture.
std::optional<glm::ivec2> Size(std::span<const uint8_t> png);
std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba);
// Nothing for damaged bytes, or for a picture too large to be a texture.
std::optional<Picture> Decode(std::span<const uint8_t> png);

}  // namespace bauble::PngCodec
