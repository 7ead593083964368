// What is sounding, for whoever listens: the device, a test, the playthrough.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/mixdown.h"
#include "platform/base/event.h"

namespace bauble::Audio {

// Raised for each voice as it starts; `voice->clip->name` tells what was played.
Event<const Asset<Voice>&>& Started();

// The names of the clips that are looping now, muted or not, in the order of their sources.
std::vector<std::string> SoundingLoops();

}  // namespace bauble::Audio
