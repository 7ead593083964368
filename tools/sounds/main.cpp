// Makes every sound of the game: make_sounds FOLDER.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/wav_header.h"
#include "sounds/catalogue.h"

namespace {

using namespace bauble;

// Turns a signal into 16-bit samples, all of them checked before the file is opened, so a bad
// sound leaves no half-written file.
void WriteWav(const std::filesystem::path& file, const sounds::Signal& signal) {
    std::vector<int16_t> samples;
    for (float sample : signal.samples) {
        // Levelling divides by a sound's loudness, so silence arrives here as NaN and not as
        // zeros.
        if (!std::isfinite(sample)) throw std::runtime_error(file.string() + " is silent or has run away");
        // The catalogue keeps peaks at 0.8 or below, about 26214 here, well inside 16 bits.
        samples.push_back(std::lround(sample * INT16_MAX));
    }
    const WavHeader header(sounds::RATE, samples.size());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds FOLDER\n";
        return 2;
    }
    try {
        // The recipes' constants have filled the catalogue before main starts. The first failure
        // ends the run and leaves the files already written.
        for (const sounds::Sound& sound : sounds::Catalogue()) {
            WriteWav(std::filesystem::path(argv[1]) / (sound.name + ".wav"), sound.make());
        }
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
}
