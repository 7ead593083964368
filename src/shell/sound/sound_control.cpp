/*
 * Passes the SDK's pause events to whichever SoundManager is Instance when they arrive, from a
 * node kept across scenes.
 */
#include "shell/sound/sound_control.h"

#include "platform/sdk/sdk.h"
#include "shell/sound/sound_manager.h"

namespace bauble {

void SoundControl::Start() {
    Sdk::PauseGameMusic().Add(this, &SoundControl::OnPauseGameMusicEvent);
    node->KeepAcrossScenes();
}

void SoundControl::OnPauseGameMusicEvent(bool pause) { SoundManager::Instance->OnPauseGameMusic(pause); }

}  // namespace bauble
