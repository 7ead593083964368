#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "platform/audio/audio_mixer.h"
#include "shell/singletons/mono_singleton.h"
#include "shell/sound/sound_manager_clip.h"

namespace bauble {

// The two layers: music and effects.
enum class SoundType { BGM, SFX };

// Plays sounds by name from a pool of records per layer, which grows to the most that were ever busy at once.
class SoundManagerPlayer : public MonoSingleton<SoundManagerPlayer> {
public:
    // When left empty, "AudioMixer" is loaded.
    OptionalAsset<AudioMixer> masterMixer;
    COPIED_FIELDS(MonoSingleton, masterMixer)

    // A loop starts from its beginning; a one-shot mixes with what sounds. Records live as long as the
    // player.
    SoundManagerClip& PlaySound(std::string_view clipName, SoundType layer, bool isLooping);
    // The first idle record; failing that a new one, which shares the source that is busy with this sound.
    SoundManagerClip& FindFreeAudioSource(SoundType layer, std::string_view clipName);

    void StopAllSoundsOnLayer(SoundType layer);
    void StopSFX(std::string_view clipName);
    void StopLoopSFX();

    bool IsPlaying(std::string_view clipName, SoundType layer) const;
    // In seconds; 0 for a sound that no record carries.
    float GetClipLength(std::string_view clipName, SoundType layer) const;

    // In decibels.
    void SetLayerVolume(SoundType layer, float pVolume);
    Asset<AudioMixerGroup> GetAudioGroup(SoundType layer) const;

protected:
    void Awake() override;

private:
    // The source of the last record that carries the sound; empty when none does.
    Ref<AudioSource> lastSourceOf(std::string_view clipName, SoundType layer) const;

    std::map<SoundType, std::deque<SoundManagerClip>> _layers;
};

}  // namespace bauble
