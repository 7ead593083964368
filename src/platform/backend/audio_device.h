#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/mixdown.h"

namespace bauble {

// While one exists the game is heard. Where there is no device it logs a line and the game runs silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

private:
    static void fill(void* self, uint8_t* stream, int bytes);

    bool subsystemStarted = false;
    uint32_t device = 0;
    std::optional<Mixdown> mixdown;
    std::vector<int16_t> mono;
};

}  // namespace bauble
