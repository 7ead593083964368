// Shared by the sound maker, which writes the files, and the game, which reads them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace bauble {

// What precedes the samples in a WAV file of one 16-bit channel.
struct WavHeader {
    using Tag = std::array<char, 4>;

    WavHeader(uint32_t sampleRate, uint32_t sampleCount)
        : riffBytes(sizeof(WavHeader) - sizeof riff - sizeof riffBytes + sampleCount * sizeof(int16_t)),
          rate(sampleRate),
          bytesPerSecond(sampleRate * sizeof(int16_t)),
          dataBytes(sampleCount * sizeof(int16_t)) {}
    bool operator==(const WavHeader&) const = default;

    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t riffBytes;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerSample = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};

static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace bauble
