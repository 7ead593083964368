// The counter before each day but the first: the customer is accepted, a VIP too, whatever her ad costs.
#include "progression/customers/customer_window.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

class CustomerWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "customer window"; }

    Ref<Node> Find() const override { return MainWindowShown<CustomerWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<CustomerWindow> counter = screen->Get<CustomerWindow>();
        if (counter->vipAcceptButton->node->IsShown()) {
            turn.Tap(counter->vipAcceptButton->node, "the VIP's accept button");
        } else {
            turn.Tap(counter->normalAcceptButton->node, "the accept button");
        }
    }
};

const PlayerRegistration<CustomerWindowPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
