/*
 * Plays the fail sound when the window is enabled and runs the stored action when replay is
 * pressed.
 */
#include "progression/hud/fail_window.h"

#include "platform/input/haptics.h"
#include "shell/sound/sound_manager.h"

namespace bauble {

void FailWindow::OnEnable() { SoundManager::Instance->PlaySFX("fail", false); }

void FailWindow::OnReplayButtonClicked() {
    // Without an action the press gives only the haptic.
    if (action) action();
    Haptics::Play(Haptic::Selection);
}

}  // namespace bauble
