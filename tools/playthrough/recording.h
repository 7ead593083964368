// The sound of a run of --sound: the game's mix, as a device would have played it, written to a WAV file
// frame by frame of the stepped clock, so that the file lasts as long as the game's time did.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/audio/mixdown.h"

namespace bauble::playthrough {

class Recording {
public:
    // Records nothing for an empty file name; throws std::runtime_error when the file cannot be made.
    // Hears only the sounds that start after it is made.
    explicit Recording(std::filesystem::path file);
    // Finishes the file.
    ~Recording();

    // After every frame: mixes that frame's time.
    void Ran(float seconds);

private:
    std::filesystem::path file;
    std::ofstream out;
    std::optional<Mixdown> mixdown;
    std::vector<int16_t> samples;
    // Of a sample, left over from the frames before, so that rounding does not drift.
    double owed = 0;
    uint32_t written = 0;
};

}  // namespace bauble::playthrough
