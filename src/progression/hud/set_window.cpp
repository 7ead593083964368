/*
 * Keeps three settings switches in step with their saved values and with what they control. Awake
 * finds the pictures and attaches the handlers, so it has to run before Start, which brings the
 * switches to their saved state. A later change runs a handler, which saves and redraws through
 * store and then tells the sound manager or Haptics.
 */
#include "progression/hud/set_window.h"

#include "platform/input/haptics.h"
#include "platform/storage/prefs.h"
#include "progression/analytics/qzp_rate_us_copy.h"
#include "shell/sound/sound_manager.h"

namespace bauble {

void SetWindow::Awake() {
    musicImage = music->node->Get<Image>();
    hapticsImage = haptics->node->Get<Image>();
    sfxImage = sfx->node->Get<Image>();
    music->onValueChanged.Add(this, &SetWindow::MusicChangeState);
    haptics->onValueChanged.Add(this, &SetWindow::HapticsChangeState);
    sfx->onValueChanged.Add(this, &SetWindow::SfxChangeState);
}

void SetWindow::Start() {
    restore(SoundManager::IsBGM, music, musicImage);
    restore(SoundManager::IsSFX, sfx, sfxImage);
    restore(isHaptics, haptics, hapticsImage);
}

void SetWindow::MusicChangeState(bool flag) {
    store(SoundManager::IsBGM, music, musicImage, flag);
    // The argument asks for a pause, so it is the opposite of the switch: off gives true and mutes
    // the music.
    OnPauseGameMusicEvent(!flag);
}

void SetWindow::SfxChangeState(bool flag) {
    store(SoundManager::IsSFX, sfx, sfxImage, flag);
    if (flag) {
        SoundManager::Instance->CancleMuteSFX();
    } else {
        SoundManager::Instance->MuteSFX();
    }
}

void SetWindow::HapticsChangeState(bool flag) {
    store(isHaptics, haptics, hapticsImage, flag);
    Haptics::SetEnabled(flag);
}

void SetWindow::OnRateUsButtonClicked() {
    Log::Info("QZPRateUs Popup");
    QZPRateUs_Copy::Popup();
}

void SetWindow::SetToggleState(Ref<Toggle> go, Ref<Image> image, Color color, bool flag) {
    go->node->Find("On")->SetActive(flag);
    go->node->Find("Off")->SetActive(!flag);
    image->color = color;
}

void SetWindow::OnPauseGameMusicEvent(bool pause) {
    if (pause) {
        SoundManager::Instance->MuteBGM();
    } else {
        SoundManager::Instance->CancleMuteBGM();
    }
}

void SetWindow::store(const char* key, Ref<Toggle> toggle, Ref<Image> image, bool flag) const {
    Prefs::SetInt(key, flag ? 1 : 0);
    SetToggleState(toggle, image, flag ? openColor : closeColor, flag);
}

void SetWindow::restore(const char* key, Ref<Toggle> toggle, Ref<Image> image) const {
    // A missing key reads as 1, so a switch never touched counts as on and keeps the look its node
    // already has.
    if (Prefs::GetInt(key, 1) != 0) return;
    // Without the notice no handler runs, so restoring does not write the value back.
    toggle->SetIsOnWithoutNotify(false);
    SetToggleState(toggle, image, closeColor, false);
}

}  // namespace bauble
