// The level's result: Replay as often as asked, double coins with --meta (once a window, since an ad may
// fail), else Next.
#include "steps/photo/take_photo_window.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

class TakePhotoWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "result window"; }

    Ref<Node> Find() const override { return FirstShown<TakePhotoWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<TakePhotoWindow> result = screen->Get<TakePhotoWindow>();
        // What the pressed button showed is paid as the coins fly.
        if (owed > 0 && result->m_Mask->node->IsShown()) {
            turn.Earned(owed);
            owed = 0;
        }
        if (result->IsLocked()) {
            turn.WaitFor("the reward to be paid");
            turn.Wait(0.1f);
            return;
        }
        if (replayed < turn.Settings().replays && result->btn_replay->IsShown()) {
            if (turn.Tap(result->btn_replay, "the replay button")) ++replayed;
            return;
        }
        const Ref<Node> doubleCoins = result->m_RvButton->node;
        if (turn.Settings().meta && triedDouble != screen && doubleCoins->IsShown() &&
            result->m_RvButton->IsInteractable()) {
            if (turn.Tap(doubleCoins, "the double coins button")) {
                triedDouble = screen;
                owed = ShownNumber(*result->doubleCoins);
            }
            return;
        }
        // Replay comes last of the buttons; wait for it when it is still to be pressed.
        if (replayed < turn.Settings().replays && result->gameScore <= TakePhotoWindow::MAX_REPLAY_STARS) {
            turn.WaitFor("the replay button");
            turn.Wait(0.1f);
            return;
        }
        if (turn.Tap(result->btn_next, "the next button")) owed = ShownNumber(*result->getCoinCount);
    }

private:
    int replayed = 0;
    // The coins of the last button pressed, until they fly.
    int owed = 0;
    // The window whose double coins was pressed.
    Ref<Node> triedDouble;
};

const PlayerRegistration<TakePhotoWindowPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
