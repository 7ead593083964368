/*
 * Turns requests by sound name into calls on one SoundManagerPlayer, with effects on the SFX layer
 * and the music on BGM. Awake must run first, since it finds or builds the player that the other
 * methods use; Start then applies the saved switches and starts the music. Muting only changes a
 * layer's mixer volume, so its sounds keep running.
 */
#include "shell/sound/sound_manager.h"

#include "platform/input/haptics.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "shell/sound/sound_manager_player.h"

namespace bauble {
namespace {

constexpr char PLAYER_NAME[] = "SoundManagerPlayer";
// As an amplitude this is 10^(-80/20), a ten-thousandth; 0 decibels leaves the level unchanged.
constexpr float MUTED_DECIBELS = -80;
constexpr float FULL_DECIBELS = 0;

}  // namespace

void SoundManager::Awake() {
    Instance = this;
    Ref<Node> holder = Scenes::FindNode(PLAYER_NAME);
    // The player's node outlives scene changes, so a manager that wakes later finds it by name and
    // shares its pool instead of building a second.
    if (!holder) {
        holder = Node::Create(PLAYER_NAME);
        holder->Add<SoundManagerPlayer>();
        holder->KeepAcrossScenes();
    }
    m_soundMangerPlayer = holder->Get<SoundManagerPlayer>();
}

void SoundManager::Start() {
    // The mutes come before PlayBgmLoop, so that music which is switched off is not heard
    // starting.
    if (Prefs::GetInt(IsBGM, 1) == 0) MuteBGM();
    if (Prefs::GetInt(IsSFX, 1) == 0) MuteSFX();
    if (Prefs::GetInt("IsHaptics", 1) == 0) Haptics::SetEnabled(false);
    Sdk::PauseGameMusic().Add(this, &SoundManager::OnPauseGameMusic);
    PlayBgmLoop();
    node->KeepAcrossScenes();
}

void SoundManager::PlaySFX(std::string_view pSoundName, bool pIsLoop) {
    // One-shots skip this test and may overlap themselves.
    if (pIsLoop && IsPlayingSFX(pSoundName)) return;
    m_soundMangerPlayer->PlaySound(pSoundName, SoundType::SFX, pIsLoop);
}

void SoundManager::StopSFX(std::string_view pSoundName) { m_soundMangerPlayer->StopSFX(pSoundName); }

void SoundManager::StopSFX() { m_soundMangerPlayer->StopAllSoundsOnLayer(SoundType::SFX); }

void SoundManager::StopLoopSFX() { m_soundMangerPlayer->StopLoopSFX(); }

bool SoundManager::IsPlayingSFX(std::string_view pSoundName) const {
    return m_soundMangerPlayer->IsPlaying(pSoundName, SoundType::SFX);
}

float SoundManager::ClipLength(std::string_view pSoundName) const {
    return m_soundMangerPlayer->GetClipLength(pSoundName, SoundType::SFX);
}

void SoundManager::MuteBGM() { m_soundMangerPlayer->SetLayerVolume(SoundType::BGM, MUTED_DECIBELS); }

void SoundManager::CancleMuteBGM() { m_soundMangerPlayer->SetLayerVolume(SoundType::BGM, FULL_DECIBELS); }

void SoundManager::MuteSFX() { m_soundMangerPlayer->SetLayerVolume(SoundType::SFX, MUTED_DECIBELS); }

void SoundManager::CancleMuteSFX() { m_soundMangerPlayer->SetLayerVolume(SoundType::SFX, FULL_DECIBELS); }

void SoundManager::PlayBgmLoop() { m_soundMangerPlayer->PlaySound(SoundsClip::bgm, SoundType::BGM, true); }

// Effects are left alone. The saved key is read anew when the pause ends, so a switch changed
// meanwhile counts.
void SoundManager::OnPauseGameMusic(bool pPause) {
    if (pPause) {
        MuteBGM();
    } else if (Prefs::GetInt(IsBGM, 1) == 1) {
        CancleMuteBGM();
    }
}

}  // namespace bauble
