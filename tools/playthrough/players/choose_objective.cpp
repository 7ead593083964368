// The choice of the day's nut or spoon: once the menu shows, the player taps one of the unlocked items, a
// different one each day. The first tap chooses, even of the item that is previewed. A menu that was
// scrolled away from them (by the monkey, say) is swiped back to its start.
#include "platform/render/screen.h"
#include "platform/ui/pointer_events.h"
#include "playthrough/player.h"
#include "steps/choice/choose_objective_window.h"

namespace bauble::playthrough {
namespace {

// Those that fit across the narrowest screen, so that the pick never needs a scroll.
constexpr int FIRST_ENTRIES = 3;
// The swipe that takes the menu back to its start, in shares of the screen's width and seconds.
constexpr float SWIPE_WIDTH = 0.6f;
constexpr float SWIPE_SECONDS = 0.3f;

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
        std::erase_if(open,
                      [](Ref<ScrollMenuItem> entry) { return !PointerEvents::PressPoint(entry->node); });
        if (open.empty()) {
            const Ref<UiRect> area = menu->node->Get<UiRect>();
            const Vec2 middle = area->LocalToScreen(area->LocalRect().Center());
            turn.Hand().Drag(middle, middle + Vec2(SWIPE_WIDTH * Screen::Size().x, 0), SWIPE_SECONDS);
            return;
        }
        turn.Tap(open[std::max(turn.Level(), 0) % std::ssize(open)]->node, "an unlocked workpiece");
    }
};

const PlayerRegistration<ChooseObjectivePlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
