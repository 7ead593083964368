/*
 * Sets up both finishing choices from the game state when the window starts, then reports a press
 * as a number. Start treats the two choices alike through a small table, and setGif switches each
 * between its still and its moving picture.
 */
#include "steps/choice/choose_decoration_window.h"

#include "platform/input/haptics.h"
#include "progression/flow/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "steps/choice/unlock_day.h"

namespace bauble {
namespace {

// Unseen, but it keeps its place over the moving picture.
constexpr Color FAINTEST = WHITE.WithAlpha(1.f / 255);

}  // namespace

void ChooseDecorationWindow::Start() {
    const GameState& state = GameManager::Instance()->GameState();
    const struct {
        const char* name;
        Ref<Button> button;
        Ref<Node> lock;
        Ref<Text> day;
    } choices[] = {{"Holder", holderButton, holderLockIcon, holderUnlockDay},
                   {"Decoration", decorationButton, decorationLockIcon, decorationUnlockDay}};
    for (const auto& choice : choices) {
        const bool unlocked = state.IsStepUnlocked(choice.name);
        choice.button->SetInteractable(unlocked);
        choice.lock->SetActive(!unlocked);
        // The day is written for an unlocked choice too; only the lock icon and the button depend
        // on the state.
        choice.day->text = UnlockDayText(*state.GetUnlockStepDescr(choice.name));
    }
    setholderGif(state.IsStepUnlocked("Holder"));
    setdecorationGif(state.IsStepUnlocked("Decoration"));
}

void ChooseDecorationWindow::choose(int answer) {
    if (const auto action = chooseAction) action(answer);
    Haptics::Play(Haptic::Selection);
    SoundManager::Instance->PlaySFX(SoundsClip::choose_paint_type, false);
}

void ChooseDecorationWindow::setGif(Ref<Node> animation, Ref<Image> still, bool isUnlocked) {
    animation->SetActive(isUnlocked);
    // The still picture stays active and only its alpha changes: 1 when locked, 1/255 or about
    // 0.004 when unlocked, which is faint but not zero.
    still->color = isUnlocked ? FAINTEST : WHITE;
}

}  // namespace bauble
