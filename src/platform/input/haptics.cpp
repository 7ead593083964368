/*
 * Play raises the event only while the switch is on; giving the actual pulse is up to the
 * listeners.
 */
#include "platform/input/haptics.h"

namespace bauble::Haptics {
namespace {

bool enabled = true;

}  // namespace

void Play(Haptic pulse) {
    if (enabled) Played().Raise(pulse);
}

bool IsEnabled() { return enabled; }

void SetEnabled(bool value) { enabled = value; }

Event<Haptic>& Played() {
    static Event<Haptic> played;
    return played;
}

}  // namespace bauble::Haptics
