// The settings card over the HUD or the choice: closed with its own button.
#include "playthrough/player.h"
#include "progression/hud/set_window.h"

namespace bauble::playthrough {
namespace {

class SettingsPlayer : public Player {
public:
    std::string_view Name() const override { return "settings"; }

    Ref<Node> Find() const override { return FirstShown<SetWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Find("Card/Close"), "its close button");
    }
};

const PlayerRegistration<SettingsPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
