#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "shell/sound/sounds_clip.h"

namespace bauble {

class SoundManagerPlayer;

// All music and effects go through here, by name. It applies the saved switches and starts the music.
class SoundManager : public Component {
public:
    // Preference keys: 1 or missing is on, 0 is off.
    static constexpr const char* IsBGM = SoundsClip::IsBGM;
    static constexpr const char* IsSFX = SoundsClip::IsSFX;

    // The facade that woke last.
    static inline Ref<SoundManager> Instance;

    Ref<SoundManagerPlayer> m_soundMangerPlayer;
    bool m_recordMuteState = false;

    // A loop that is already running is neither restarted nor doubled.
    void PlaySFX(std::string_view pSoundName, bool pIsLoop);
    void StopSFX(std::string_view pSoundName);
    // Stops every effect.
    void StopSFX();
    void StopLoopSFX();
    bool IsPlayingSFX(std::string_view pSoundName) const;
    // In seconds; 0 for an effect that has not been played.
    float ClipLength(std::string_view pSoundName) const;

    // A muted layer plays on unheard.
    void MuteBGM();
    void CancleMuteBGM();
    void MuteSFX();
    void CancleMuteSFX();

    void PlayBgmLoop();
    // Mutes the music for an ad, and brings it back afterwards unless the player has switched it off.
    void OnPauseGameMusic(bool pPause);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace bauble
