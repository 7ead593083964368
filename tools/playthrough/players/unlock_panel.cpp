// The panels that announce what a day has unlocked: the player waits for the done button and presses it.
#include "playthrough/player.h"
#include "progression/unlocks/unlock_panel_window.h"

namespace bauble::playthrough {
namespace {

class UnlockPanelPlayer : public Player {
public:
    std::string_view Name() const override { return "unlock panel"; }

    Ref<Node> Find() const override { return FirstShown<UnlockPanelWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Get<UnlockPanelWindow>()->doneButton->node, "the done button");
    }
};

const PlayerRegistration<UnlockPanelPlayer> player(Rank::Panels);

}  // namespace
}  // namespace bauble::playthrough
