// Pixels are 8-bit RGBA with the first row at the bottom.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bauble::PngCodec {

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> rgba;
};

std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba);
// Nothing for damaged bytes, or for a picture too large to be a texture.
std::optional<Picture> Decode(std::span<const uint8_t> png);

}  // namespace bauble::PngCodec
