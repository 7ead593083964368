// Short pulses that the player feels, on a device that can give them.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace bauble {

enum class Haptic { Selection, Success, Warning, SoftImpact, LightImpact, MediumImpact, HeavyImpact };

namespace Haptics {

// Does nothing while haptics are switched off.
void Play(Haptic pulse);

// The global switch, on at the start.
bool IsEnabled();
void SetEnabled(bool value);

// Raised for each pulse that is given: the device and the tests listen here.
Event<Haptic>& Played();

}  // namespace Haptics

// A pulse chosen by content, for a button or an animation to give.
class HapticSource : public Component {
public:
    Haptic pulse = Haptic::Selection;
    COPIED_FIELDS(Component, pulse)

    void Play() { Haptics::Play(pulse); }
};

}  // namespace bauble
