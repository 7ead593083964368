// The counter before each day but the first: with --meta, first a visit to each shortcut's screen once a day;
// then the customer is accepted, a VIP too, whatever her ad costs.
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
        if (turn.Settings().meta && visitShortcuts(turn, *counter)) return;
        if (counter->vipAcceptButton->node->IsShown()) {
            turn.Tap(counter->vipAcceptButton->node, "the VIP's accept button");
        } else {
            turn.Tap(counter->normalAcceptButton->node, "the accept button");
        }
    }

private:
    // True while a shortcut is still to be visited today.
    bool visitShortcuts(Turn& turn, const CustomerWindow& counter) {
        if (day != turn.Level()) {
            day = turn.Level();
            visited = 0;
        }
        const Ref<Node> shortcuts[] = {counter.btn_shop, counter.btn_decorate, counter.btn_album};
        if (visited >= std::ssize(shortcuts)) return false;
        if (!shortcuts[visited]->IsShown()) {
            turn.WaitFor("the shortcuts");
            turn.Wait(0.1f);
            return true;
        }
        if (turn.Tap(shortcuts[visited], "a shortcut")) ++visited;
        return true;
    }

    int day = -1;
    int visited = 0;
};

const PlayerRegistration<CustomerWindowPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
