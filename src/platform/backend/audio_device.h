#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/mixdown.h"

namespace bauble {

// While one exists the game is heard, once Open has opened the system's device: voices that start before
// then sound from that moment. Where there is no device it logs a line and the game runs silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    // Opening a device may take a while, which the first frame need not wait for. Only the first call opens.
    void Open();

private:
    static void fill(void* self, uint8_t* stream, int bytes);

    bool wasOpened = false;
    bool subsystemStarted = false;
    uint32_t device = 0;
    std::optional<Mixdown> mixdown;
    std::vector<int16_t> mono;
};

}  // namespace bauble
