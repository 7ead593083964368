/*
 * Holds the one event for starting voices, and gathers the names of looping clips from the sources
 * on the roster.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/roster.h"

namespace bauble::Audio {

Event<const Asset<Voice>&>& Started() {
    // Made at the first call, so listeners may subscribe during static initialisation.
    static Event<const Asset<Voice>&> started;
    return started;
}

std::vector<std::string> SoundingLoops() {
    std::vector<std::string> names;
    for (const AudioSource* source : Roster<AudioSource>::Members()) {
        if (Asset<AudioClip> clip = source->SoundingLoop()) names.push_back(clip->name);
    }
    return names;
}

}  // namespace bauble::Audio
