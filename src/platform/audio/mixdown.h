#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/event.h"

namespace bauble {

// One sounding of a clip. Its source sets the switches; the mixdown reads them on the device's thread.
struct Voice {
    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> group;
    std::atomic<bool> loop = false;
    std::atomic<bool> muted = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
};

// Sums into samples every voice that starts while it exists, but for a one-shot that starts together with
// another of the same clip and group, which would add only loudness. Nothing flows back to the game, which
// therefore plays the same with a device or without one.
class Mixdown {
public:
    Mixdown();

    // Fills the next stretch of the output; any one thread may call it. Stops and changes of volume are
    // ramped so that they do not click, and the sum is turned down where it would clip.
    void Render(std::span<int16_t> output);

private:
    struct Channel {
        Asset<Voice> voice;
        float gain;
        size_t cursor = 0;
    };

    // False once the channel has nothing more to give.
    bool addToSum(Channel& channel);

    std::mutex channelsMutex;
    std::vector<Channel> channels;
    std::vector<float> sum;
    float limiterGain = 1;
    Subscription subscription;
};

}  // namespace bauble
