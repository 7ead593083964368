// The show at the end of a level asks for nothing: the player watches it to its end.
#include "playthrough/player.h"
#include "steps/show/ring_show_step.h"

namespace bauble::playthrough {
namespace {

class RingShowPlayer : public Player {
public:
    std::string_view Name() const override { return "ring show"; }

    Ref<Node> Find() const override { return FirstShown<RingShowStep>(); }

    void Play(Turn& turn, Ref<Node>) override {
        turn.WaitFor("the end of the show");
        turn.Wait(0.1f);
    }
};

const PlayerRegistration<RingShowPlayer> player(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
