// The hand-over show asks for nothing: the player watches the customer receive her jewel.
#include "steps/stage/ending_show.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

class EndingShowPlayer : public Player {
public:
    std::string_view Name() const override { return "ending show"; }

    Ref<Node> Find() const override { return FirstShown<EndingShow>(); }

    void Play(Turn& turn, Ref<Node>) override {
        turn.WaitFor("the customer's reaction to end");
        turn.Wait(0.1f);
    }
};

const PlayerRegistration<EndingShowPlayer> player(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
