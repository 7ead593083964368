// The holder and the gem: on each page the player picks an item, then a colour, a different one each day,
// then goes on to the gem page and at last presses Done.
#include "playthrough/player.h"
#include "steps/assembly/place_holder_jewel_step.h"

namespace bauble::playthrough {
namespace {

// Those that fit across the narrowest screen, so that the pick never needs a scroll.
constexpr int FIRST_ENTRIES = 3;

bool PickEntry(Turn& turn, Ref<HorizontalScrollMenu> menu, std::string_view what) {
    std::vector<Ref<ScrollMenuItem>> open;
    for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
        if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
    }
    if (open.empty()) {
        turn.WaitFor(std::string(what));
        return false;
    }
    return turn.Tap(open[std::max(turn.Level(), 0) % std::ssize(open)]->node, what);
}

class PlaceHolderJewelPlayer : public Player {
public:
    std::string_view Name() const override { return "holder and gem window"; }

    Ref<Node> Find() const override { return FirstShown<PlaceHolderJewelWindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<PlaceHolderJewelWindow> window = screen->Get<PlaceHolderJewelWindow>();
        const Ref<PlaceHolderJewelStep> step = window->placeHolderJewelStep;
        if (!step) {
            turn.WaitFor("the holder step");
            return;
        }
        if (window->holderTabContent->IsShown()) {
            if (!step->SelectedPedestal()) {
                PickEntry(turn, window->holderMenu, "a holder");
            } else if (!step->SelectedHolderMaterial()) {
                PickEntry(turn, window->holderColorMenu, "a metal for the holder");
            } else if (window->nextButton->node->IsShown()) {
                turn.Tap(window->nextButton->node, "the next button");
            } else {
                turn.Tap(window->rightTabButton->node, "the gem tab");
            }
        } else if (!step->SelectedJewel()) {
            PickEntry(turn, window->jewelMenu, "a gem");
        } else if (!step->SelectedJewelMaterial()) {
            PickEntry(turn, window->jewelColorMenu, "a colour for the gem");
        } else {
            turn.Tap(window->doneButton->node, "the done button");
        }
        turn.Wait(0.3f);
    }
};

const PlayerRegistration<PlaceHolderJewelPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
