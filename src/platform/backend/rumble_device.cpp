/*
 * Turns haptic pulses into SDL rumble on one motor. The device starts SDL's haptic subsystem and
 * keeps the first motor that opens and accepts rumble; that motor adds itself to the pulse event
 * and plays what arrives.
 */
#include "platform/backend/rumble_device.h"

#include <SDL.h>

#include "platform/input/haptics.h"

namespace bauble {
namespace {

struct Rumble {
    float strength;
    uint32_t milliseconds;
};

Rumble RumbleOf(Haptic pulse) {
    switch (pulse) {
        case Haptic::Selection: return {0.35f, 15};
        case Haptic::Success: return {0.7f, 120};
        case Haptic::Warning: return {0.55f, 70};
        case Haptic::SoftImpact: return {0.2f, 60};
        case Haptic::LightImpact: return {0.3f, 25};
        case Haptic::MediumImpact: return {0.55f, 40};
        case Haptic::HeavyImpact: return {1, 70};
    }
    // A value outside the enum gives zero strength for zero milliseconds.
    return {};
}

}  // namespace

struct RumbleDevice::Motor : Object {
    explicit Motor(SDL_Haptic* haptic) : haptic(haptic) { Haptics::Played().Add(this, &Motor::Play); }
    ~Motor() override { SDL_HapticClose(haptic); }

    void Play(Haptic pulse) {
        const Rumble rumble = RumbleOf(pulse);
        SDL_HapticRumblePlay(haptic, rumble.strength, rumble.milliseconds);
    }

    SDL_Haptic* haptic;
};

RumbleDevice::RumbleDevice() : subsystemStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; subsystemStarted && !motor && index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        motor = std::make_unique<Motor>(haptic);
        // Dropping the motor closes its handle and lets the loop try the next index.
        if (SDL_HapticRumbleInit(haptic) != 0) motor.reset();
    }
}

RumbleDevice::~RumbleDevice() {
    // The handle must be closed while the subsystem still runs, so this comes before the quit.
    motor.reset();
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace bauble
