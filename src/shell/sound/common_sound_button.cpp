/*
 * Plays m_commonSound as a one-shot effect on press or on click, as m_soundPlayType chooses, going
 * straight to SoundManagerPlayer without passing through SoundManager.
 */
#include "shell/sound/common_sound_button.h"

#include "shell/sound/sound_manager_player.h"

namespace bauble {

void CommonSoundButton::OnButtonPress(bool press) {
    if (press && m_soundPlayType == AudioPlayType::PressDown) PlayTapSound();
}

void CommonSoundButton::OnClick() {
    if (m_soundPlayType == AudioPlayType::Click) PlayTapSound();
}

void CommonSoundButton::PlayTapSound() {
    SoundManagerPlayer::Instance()->PlaySound(m_commonSound, SoundType::SFX, false);
}

}  // namespace bauble
