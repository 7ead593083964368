/*
 * Writes the game's mixed sound to a WAV file while the frames run. The constructor puts down a
 * header that counts no samples, each frame then appends its own behind it, and the destructor
 * goes back to the start to fill in the true count.
 */
#include "playthrough/recording.h"

#include <limits>
#include <stdexcept>

#include "platform/audio/wav_header.h"

namespace bauble::playthrough {
namespace {

// The samples that a WAV file's sizes can count.
constexpr uint32_t MOST_SAMPLES =
    (std::numeric_limits<uint32_t>::max() - sizeof(WavHeader)) / sizeof(int16_t);

void WriteHeader(std::ofstream& out, uint32_t samples) {
    const WavHeader header(AudioClip::SAMPLE_RATE, samples);
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
}

}  // namespace

Recording::Recording(std::filesystem::path given) : file(std::move(given)) {
    if (file.empty()) return;
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write the sound to " + file.string());
    WriteHeader(out, 0);
    mixdown.emplace();
}

Recording::~Recording() {
    if (!mixdown) return;
    WriteHeader(out, written);
    out.close();
    if (!out) fmt::print(stderr, "The sound in {} could not be finished\n", file.string());
}

void Recording::Ran(float seconds) {
    if (!mixdown) return;
    owed += static_cast<double>(seconds) * AudioClip::SAMPLE_RATE;
    // A fraction of a sample is carried over: a frame worth 735.5 samples writes 735 and the next
    // 736. At MOST_SAMPLES the count becomes 0, so the header's 32-bit sizes cannot overflow.
    const auto count = static_cast<uint32_t>(std::min<double>(owed, MOST_SAMPLES - written));
    owed -= count;
    samples.resize(count);
    mixdown->Render(samples);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(count * sizeof(int16_t)));
    written += count;
}

}  // namespace bauble::playthrough
