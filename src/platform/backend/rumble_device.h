#pragma once

#include <memory>

namespace bauble {

// While one exists, haptic pulses go to the first motor that the machine has, if it has any.
class RumbleDevice {
public:
    RumbleDevice();
    ~RumbleDevice();

private:
    struct Motor;

    bool subsystemStarted = false;
    std::unique_ptr<Motor> motor;
};

}  // namespace bauble
