/*
 * Brings the buttons in after a delay and sends both continue and replay to one stored callback.
 * Replay differs only in that it first sets isReplayGame, which makes the game controller skip the
 * jewel scene.
 */
#include "progression/hud/level_complete_window.h"

#include "platform/input/haptics.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customers_manager.h"

namespace bauble {
namespace {

constexpr float CONTINUE_DELAY = 1;
constexpr float NEXT_DELAY = 0.5f;
constexpr float REPLAY_DELAY = 2;

void ShowAfter(Ref<Node> node, float seconds) {
    node->SetActive(false);
    Tween::DelayedCall(node, seconds, [node] { node->SetActive(true); });
}

}  // namespace

void LevelCompleteWindow::OnEnable() {
    // The first enabling can come before Start, when the position isn't known yet. Later ones put
    // the container back where Start found it.
    if (originContainerPosition) container->node->SetPosition(*originContainerPosition);
    ShowAfter(continueButton->node, CONTINUE_DELAY);
}

void LevelCompleteWindow::Start() {
    originContainerPosition = container->node->Position();
    // Start runs once, so these two are delayed only the first time, whereas continueButton is
    // delayed at each enabling.
    ShowAfter(btn_next, NEXT_DELAY);
    ShowAfter(btn_replay, REPLAY_DELAY);
}

void LevelCompleteWindow::SetContinueButtonAction(std::function<void()> action) {
    // The copy must come before the move below, which leaves action empty.
    callback = action;
    // A second call replaces the earlier action instead of adding to it.
    continueButton->onClick.RemoveAll();
    continueButton->onClick.Add(this, [action = std::move(action)] {
        Haptics::Play(Haptic::Selection);
        if (action) action();
    });
}

void LevelCompleteWindow::OnReplay() {
    Haptics::Play(Haptic::Selection);
    // Set before the callback, so that whatever the callback starts already sees it.
    CustomersManager::Instance()->isReplayGame = true;
    if (callback) callback();
}

}  // namespace bauble
