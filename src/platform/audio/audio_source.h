#pragma once

#include <optional>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/component.h"

namespace bauble {

struct AudioClip;
struct AudioMixerGroup;
struct Voice;

// Plays its own clip, and any number of one-shots over it. What is playing follows the game's unscaled clock,
// not the device. A source that is disabled or destroyed falls silent.
class AudioSource : public Component {
public:
    // How many one-shots of one clip sound at once, over all sources. One more takes the oldest's place, or
    // is left out if it comes hard on the heels of the newest.
    static constexpr int MAX_VOICES_PER_CLIP = 4;

    // Both count from the next play on.
    OptionalAsset<AudioClip> clip;
    OptionalAsset<AudioMixerGroup> outputGroup;
    bool playOnAwake = true;
    COPIED_FIELDS(Component, clip, outputGroup, playOnAwake, loop, mute)

    // Whether the source's own clip repeats. Switched off, it plays to its end.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Plays the clip from its beginning; after Pause, goes on with whatever was held.
    void Play();
    // Mixes with what the source already plays. An empty clip plays nothing.
    void PlayOneShot(const Asset<AudioClip>& oneShot);
    // Both take the one-shots too.
    void Pause();
    void Stop();

    // True also while a one-shot sounds; false while paused.
    bool IsPlaying() const;
    // The clip that is repeating now; empty when none is.
    Asset<AudioClip> SoundingLoop() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        Asset<Voice> voice;
        bool isOneShot;
        double startTime;
        // Set while paused.
        std::optional<double> pauseTime;

        double Elapsed() const;
        bool IsOver() const;
        bool IsSounding() const { return !pauseTime && !IsOver(); }
    };

    static bool makeRoomFor(const Asset<AudioClip>& oneShot);
    void startVoice(const Asset<AudioClip>& sound, bool isOneShot);

    bool loop = false;
    bool mute = false;
    std::vector<Playback> playbacks;
};

}  // namespace bauble
