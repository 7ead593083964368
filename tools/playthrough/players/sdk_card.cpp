// A card of the SDK's, such as the one that asks for a rating: answered with its mildest button.
#include "platform/sdk/rate_us_canvas.h"
#include "platform/ui/button.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

// In order of preference.
constexpr std::string_view ANSWERS[] = {"Later", "Close", "OK", "Ok"};

class SdkCardPlayer : public Player {
public:
    std::string_view Name() const override { return "sdk card"; }

    Ref<Node> Find() const override { return FirstShown<SdkCard>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const std::vector<Ref<Button>> buttons = screen->GetAllInChildren<Button>();
        for (std::string_view answer : ANSWERS) {
            for (Ref<Button> button : buttons) {
                if (button->node->name == answer) {
                    turn.Tap(button->node, "its " + std::string(answer) + " button");
                    return;
                }
            }
        }
        turn.WaitFor("a Later or Close button");
    }
};

const PlayerRegistration<SdkCardPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
