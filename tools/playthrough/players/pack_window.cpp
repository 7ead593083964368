// The packing window: the player picks a box, then one of its colours, and confirms. The window stays once
// confirmed, slid out of view, and is then no longer this player's.
#include "platform/tweens/tween.h"
#include "playthrough/player.h"
#include "steps/pack/pack_window2.h"

namespace bauble::playthrough {
namespace {

// Those that fit across the narrowest screen, so that the pick never needs a scroll.
constexpr int FIRST_ENTRIES = 3;
// A person looks at each box and colour before the next tap.
constexpr float LOOK_SECONDS = 0.8f;

Ref<ScrollMenuItem> Pick(Ref<HorizontalScrollMenu> menu, int turn) {
    std::vector<Ref<ScrollMenuItem>> open;
    for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
        if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
    }
    return open.empty() ? nullptr : open[turn % std::ssize(open)];
}

class PackWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "packing window"; }

    Ref<Node> Find() const override {
        const Ref<Node> screen = FirstShown<PackWindow2>();
        return screen == confirmed ? nullptr : screen;
    }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<PackWindow2> window = screen->Get<PackWindow2>();
        if (Tween::IsTweening(window->Content())) {
            turn.WaitFor("the window to slide in");
            return;
        }
        const int seed = static_cast<int>(turn.Settings().seed);
        if (window->SelectedBoxId() < 0) {
            if (const Ref<ScrollMenuItem> box = Pick(window->packMenu, seed);
                box && turn.Tap(box->node, "a box"))
                turn.Wait(LOOK_SECONDS);
            return;
        }
        if (!window->btnConfirm->IsShown()) {
            const Ref<ScrollMenuItem> color = Pick(window->packColorMenu, seed + 1);
            if (color && turn.Tap(color->node, "a colour")) turn.Wait(LOOK_SECONDS);
            return;
        }
        if (turn.Tap(window->btnConfirm, "the confirm button")) confirmed = screen;
    }

private:
    Ref<Node> confirmed;
};

const PlayerRegistration<PackWindowPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
