// The charms: the player drops one onto the ring, slides it a little, sizes and turns it by the handle's
// corner, drops a second one and presses Done.
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "playthrough/player.h"
#include "steps/decoration/decoration_step.h"
#include "steps/decoration/part_control.h"

namespace bauble::playthrough {
namespace {

constexpr int FIRST_ENTRIES = 3;
constexpr int CHARMS = 2;

class DecorationPlayer : public Player {
public:
    std::string_view Name() const override { return "decoration window"; }

    Ref<Node> Find() const override { return FirstShown<DecorationWiindow>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<DecorationWiindow> window = screen->Get<DecorationWiindow>();
        const Ref<DecorationStep> step = window->decorationStep();
        const Ref<PartControl> control = PartControl::Instance;
        if (!step || !control || !step->Target()) {
            turn.WaitFor("the decoration step");
            return;
        }
        // A new window starts the slide and the sizing afresh; the count of charms needs no reset,
        // as it is read from the target each turn.
        if (window != seen) {
            seen = window;
            moved = sized = false;
        }
        const int charms = std::ssize(step->Target()->GetAllInChildren<BoxCollider>());
        const Ref<Node> part = control->CurrentPart();
        // A charm that is still landing has no handle yet.
        if (part && !window->partControlUI->node->IsShown()) {
            turn.WaitFor("the charm to land");
            turn.Wait(0.1f);
            return;
        }
        Finger& hand = turn.Hand();
        // The order is drop, slide, size, drop, done. With one charm on the ring the second waits
        // for sized, so the first has been worked on before another becomes the current part.
        if (charms == 0 || (charms < CHARMS && sized)) {
            dropCharm(turn, window);
        } else if (!moved && part) {
            const Vec2 at = Vec2(Camera::Main()->WorldToScreenPoint(part->Position()));
            // Both axes scale with the screen's width, so the slide keeps its direction on any
            // shape of screen: at a width of 1000 it is 30 to the left and 20 along y.
            hand.Drag(at, at + Vec2(-0.03f, 0.02f) * Vec2(Screen::Width()), 0.4f);
            moved = true;
        } else if (!sized && part) {
            const Ref<Node> corner = window->partControlUI->node->Find("Corner");
            const Vec2 from = UiRect::Of(corner)->ScreenRect().Center();
            const Vec2 middle = window->partControlUI->ScreenRect().Center();
            // The x distance from the middle grows by 1.3, while y gets 1.3 - 0.3 = 1 and stays. A
            // corner at (100, -100) from the middle ends at (130, -100): about 1.16 times as far
            // out and some 7 degrees round, so one drag both sizes and turns.
            hand.Drag(from, middle + (from - middle) * 1.3f + Vec2(0, -0.3f) * (from - middle), 0.5f);
            sized = true;
        } else if (charms >= CHARMS) {
            turn.Tap(window->doneButton->node, "the done button");
        } else {
            turn.WaitFor("a charm to select");
        }
        turn.Wait(0.2f);
    }

private:
    void dropCharm(Turn& turn, Ref<DecorationWiindow> window) {
        std::vector<Ref<ScrollMenuItem>> open;
        for (Ref<ScrollMenuItem> entry : window->GetMenu()->menuItemList) {
            // Locked entries are skipped without counting, so the list holds the first three that
            // can be pressed, wherever they stand in the menu.
            if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
        }
        if (open.empty()) {
            turn.WaitFor("a charm in the menu");
            return;
        }
        // A negative level counts as 0, which keeps the index in range. The second charm comes
        // after sized is set and so takes the next entry: at level 4 with three open, entry 1 and
        // then entry 2. With a single open entry both are the same.
        const int pick = (std::max(turn.Level(), 0) + (sized ? 1 : 0)) % std::ssize(open);
        turn.Tap(open[pick]->node, "a charm");
    }

    Ref<DecorationWiindow> seen;
    bool moved = false;
    bool sized = false;
};

const PlayerRegistration<DecorationPlayer> player(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
