/*
 * Mixes the started voices into one stream of 16-bit samples. The handler for Audio::Started adds
 * channels and Render uses them up, both under channelsMutex, as they may run on different
 * threads. Render adds each channel to a float sum, erases those that have ended and runs a
 * limiter over the result.
 */
#include "platform/audio/mixdown.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

namespace bauble {
namespace {

constexpr float RAMP_SECONDS = 0.015f;
// The full way from 0 to 1 takes 0.015 * 44100, about 661 samples.
constexpr float RAMP_STEP = 1 / (RAMP_SECONDS * AudioClip::SAMPLE_RATE);
constexpr float LIMITER_CEILING = 0.92f * AudioClip::FULL_SCALE;
constexpr float LIMITER_RELEASE_SECONDS = 0.15f;
constexpr float LIMITER_RELEASE_STEP = 1 / (LIMITER_RELEASE_SECONDS * AudioClip::SAMPLE_RATE);

float TargetGain(const Voice& voice) {
    if (voice.muted || voice.paused || voice.stopped) return 0;
    return voice.group ? voice.group->Gain() : 1;
}

}  // namespace

Mixdown::Mixdown()
    : subscription(Audio::Started().Subscribe([this](const Asset<Voice>& voice) {
          // A clip played once has an attack of its own; a loop would begin in mid-wave.
          const float gain = voice->loop ? 0 : TargetGain(*voice);
          const std::lock_guard lock(channelsMutex);
          // A clip played twice at one moment would only sound twice as loud.
          const bool twin = !voice->loop && std::ranges::any_of(channels, [&](const Channel& other) {
              // A cursor of 0 means that the other has yet to give a sample, so both would sound
              // in step.
              return other.cursor == 0 && !other.voice->loop && other.voice->clip == voice->clip &&
                     other.voice->group == voice->group;
          });
          if (!twin) channels.push_back({voice, gain});
      })) {}

void Mixdown::Render(std::span<int16_t> output) {
    sum.assign(output.size(), 0);
    {
        const std::lock_guard lock(channelsMutex);
        for (auto channel = channels.begin(); channel != channels.end();) {
            channel = addToSum(*channel) ? channel + 1 : channels.erase(channel);
        }
    }
    for (size_t i = 0; i < output.size(); ++i) {
        // Creeps back towards 1 but drops at once: a sum of 60000 against the ceiling of about
        // 30147 gives 0.502. The product thus stays within the range of the cast below.
        limiterGain += (1 - limiterGain) * LIMITER_RELEASE_STEP;
        if (std::abs(sum[i]) * limiterGain > LIMITER_CEILING)
            limiterGain = LIMITER_CEILING / std::abs(sum[i]);
        output[i] = static_cast<int16_t>(sum[i] * limiterGain);
    }
}

bool Mixdown::addToSum(Channel& channel) {
    const Voice& voice = *channel.voice;
    const std::vector<int16_t>& samples = voice.clip->samples;
    const bool stopped = voice.stopped;
    const bool held = stopped || voice.paused;
    const float target = TargetGain(voice);
    for (float& total : sum) {
        // Tested at each sample, so that a stop or pause first ramps down to 0. Then a stopped
        // channel goes, while a paused one stays and keeps its cursor for the resume.
        if (held && channel.gain == 0) return !stopped;
        if (channel.cursor == samples.size()) {
            if (!voice.loop) return false;
            channel.cursor = 0;
        }
        // The clamp lands exactly on the target, which the test for a gain of 0 relies on.
        channel.gain = std::clamp(target, channel.gain - RAMP_STEP, channel.gain + RAMP_STEP);
        total += samples[channel.cursor++] * channel.gain;
    }
    return true;
}

}  // namespace bauble
