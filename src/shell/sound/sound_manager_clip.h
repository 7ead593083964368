#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"

namespace bauble {

// One playback record of the player's pool.
class SoundManagerClip {
public:
    // The sound that this record played last.
    std::string _audioClipPath;
    // Several records may share one.
    Ref<AudioSource> _audiSource;
    bool _isPaused = false;
    float _playUntil = 0;

    // Whether the record stands for that sound. Its name alone does not tell: another record may since have
    // put a different clip on their shared source.
    bool Carries(std::string_view clipName) const;

    void LoadSoundClip();
    void PauseClip();
    void UnPauseClip();
    void MuteClip();
    void UnmuteClip();
};

}  // namespace bauble
