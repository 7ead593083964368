/*
 * Drives the AudioSource of one pool record; as the source may be shared, pausing, muting or
 * changing its clip also affects the other records on it.
 */
#include "shell/sound/sound_manager_clip.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/assets.h"

namespace bauble {

bool SoundManagerClip::Carries(std::string_view clipName) const {
    return _audioClipPath == clipName && _audiSource->clip && _audiSource->clip->name == clipName;
}

void SoundManagerClip::LoadSoundClip() { _audiSource->clip = Assets::Load<AudioClip>(_audioClipPath); }

void SoundManagerClip::PauseClip() {
    // A paused source no longer counts as playing, so this flag keeps FindFreeAudioSource from
    // handing the record out.
    _isPaused = true;
    _audiSource->Pause();
}

void SoundManagerClip::UnPauseClip() {
    _isPaused = false;
    _audiSource->Play();
}

void SoundManagerClip::MuteClip() { _audiSource->SetMute(true); }

void SoundManagerClip::UnmuteClip() { _audiSource->SetMute(false); }

}  // namespace bauble
