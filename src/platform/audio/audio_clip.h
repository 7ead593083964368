#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/asset.h"

namespace bauble {

// A sound in memory, in one channel. Assets::Load finds it by its path under sounds/, without the extension.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;
    // The size of a sample at full scale.
    static constexpr float FULL_SCALE = 32768;

    // The path that it was loaded by.
    std::string name;
    std::vector<int16_t> samples;

    // In seconds.
    float Length() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }

    // Reads a WAV file as the sound maker writes them. Empty when it is missing or of another form.
    static Asset<AudioClip> Read(const std::filesystem::path& file, std::string name);
};

}  // namespace bauble
