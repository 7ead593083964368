// The choice of the day's nut or spoon: once the menu shows, the player taps one of the unlocked items, a
// different one each day. The first tap chooses, even of the item that is previewed.
#include "playthrough/player.h"
#include "steps/choice/choose_objective_window.h"

namespace bauble::playthrough {
namespace {

// Those that fit across the narrowest screen, so that the pick never needs a scroll.
constexpr int FIRST_ENTRIES = 3;

class ChooseObjectivePlayer : public Player {
public:
    std::string_view Name() const override { return "workpiece choice"; }

    Ref<Node> Find() const override { return FirstShown<ChooseObjectiveWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<HorizontalScrollMenu> menu = screen->Get<ChooseObjectiveWindow>()->GetMenu();
        std::vector<Ref<ScrollMenuItem>> open;
        for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
            if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
        }
        if (!menu->node->IsShown() || open.empty()) {
            turn.WaitFor("the menu of workpieces");
            return;
        }
        turn.Tap(open[std::max(turn.Level(), 0) % std::ssize(open)]->node, "an unlocked workpiece");
    }
};

const PlayerRegistration<ChooseObjectivePlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
