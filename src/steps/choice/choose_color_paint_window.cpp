/*
 * Locks or unlocks the two paint buttons when the window starts, and passes a press on as a number
 * with a pulse and a sound.
 */
#include "steps/choice/choose_color_paint_window.h"

#include "platform/input/haptics.h"
#include "progression/flow/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "steps/choice/unlock_day.h"

namespace bauble {

void ChooseColorPaintWindow::Start() {
    const GameState& state = GameManager::Instance()->GameState();
    for (const auto& [name, button] : {std::pair{"Spray", sprayButton}, {"Marble", marbleButton}}) {
        // Each name is the key of an unlock record, which must exist, as it is read at once.
        const Asset<UnlockStepDescr> descr = state.GetUnlockStepDescr(name);
        if (descr->IsUnlocked) {
            button->Unlock();
        } else {
            button->Lock(UnlockDayText(*descr));
        }
    }
}

void ChooseColorPaintWindow::choose(int answer) {
    // A copy, since the callback may replace itself.
    if (const auto action = chooseAction) action(answer);
    Haptics::Play(Haptic::Selection);
    SoundManager::Instance->PlaySFX(SoundsClip::choose_paint_type, false);
}

}  // namespace bauble
