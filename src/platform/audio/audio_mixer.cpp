/*
 * Holds named groups of sources and turns a group's decibels into the factor that its samples are
 * multiplied by.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace bauble {

float AudioMixerGroup::Gain() const {
    const float volume = decibels;
    // Twenty decibels make a factor of ten: 0 gives 1 and -20 gives 0.1. At -80 the power would
    // still leave 0.0001, so silence is cut to an exact 0.
    return volume <= SILENT_DECIBELS ? 0 : std::pow(10.0f, volume / 20);
}

void AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    auto group = MakeAsset<AudioMixerGroup>();
    group->name = std::move(name);
    group->volumeParameter = std::move(volumeParameter);
    groups.push_back(group);
}

Asset<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups) {
        if (group->name == name) return group;
    }
    return nullptr;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (const auto& group : groups) {
        // Sets every group that shares the parameter, while GetFloat answers from the first.
        if (group->volumeParameter == parameter) group->decibels = decibels;
    }
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& group : groups) {
        if (group->volumeParameter == parameter) return group->decibels;
    }
    return std::nullopt;
}

}  // namespace bauble
