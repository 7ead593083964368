// The proposal asks for nothing: the player watches the ring handed over.
#include "playthrough/player.h"
#include "steps/delivery/delivery_step.h"

namespace bauble::playthrough {
namespace {

class DeliveryPlayer : public Player {
public:
    std::string_view Name() const override { return "delivery"; }

    Ref<Node> Find() const override { return FirstShown<DeliveryStep>(); }

    void Play(Turn& turn, Ref<Node>) override {
        turn.WaitFor("the hand-over to end");
        turn.Wait(0.1f);
    }
};

const PlayerRegistration<DeliveryPlayer> player(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
