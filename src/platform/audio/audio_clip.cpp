/*
 * Reads a whole WAV file into 16-bit samples, and gives null unless its size and header are just
 * as expected.
 */
#include "platform/audio/audio_clip.h"

#include <fstream>

#include "platform/audio/wav_header.h"

namespace bauble {

Asset<AudioClip> AudioClip::Read(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    const uintmax_t fileBytes = std::filesystem::file_size(file, error);
    // Requires at least one sample, which also keeps the subtraction below from wrapping round.
    if (error || fileBytes < sizeof(WavHeader) + sizeof(int16_t)) return nullptr;

    std::vector<int16_t> samples((fileBytes - sizeof(WavHeader)) / sizeof(int16_t));
    WavHeader header(0, 0);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t));
    // The expected header is made from the file's own size, so another sample rate or a wrong
    // length is refused.
    if (!stream || header != WavHeader(SAMPLE_RATE, samples.size())) return nullptr;
    return MakeAsset<AudioClip>(AudioClip{std::move(name), std::move(samples)});
}

}  // namespace bauble
