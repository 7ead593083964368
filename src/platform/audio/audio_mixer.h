#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"

namespace bauble {

// The sources that share one volume.
struct AudioMixerGroup {
    // At this volume and below the group is silent.
    static constexpr float SILENT_DECIBELS = -80;

    std::string name;
    // The name under which the mixer exposes the volume.
    std::string volumeParameter;
    // Atomic because the device's thread reads it.
    std::atomic<float> decibels = 0;

    // The volume as a factor.
    float Gain() const;
};

class AudioMixer {
public:
    void AddGroup(std::string name, std::string volumeParameter);
    // Empty when there is none of that name.
    Asset<AudioMixerGroup> FindGroup(std::string_view name) const;

    // An exposed volume, in decibels. Setting one that the mixer lacks does nothing.
    void SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::vector<Asset<AudioMixerGroup>> groups;
};

}  // namespace bauble
