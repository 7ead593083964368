/*
 * Plays the glass steps by looking at the step's state on each turn and making the next move it
 * allows, or naming what it waits for. The break, the laser and the polish can keep the finger
 * down from one turn to the next; they share one record of that, so it makes no difference which
 * player calls them. Placing the jewel presses and releases within a single turn and leaves the
 * record alone. PlayShownStep finds the step that shows and hands the turn to its function.
 */
#include "playthrough/players/glass_play.h"

#include "platform/render/camera.h"
#include "steps/choice/choose_bottle_step.h"
#include "steps/glass/break_bottle_step.h"
#include "steps/glass/create_jewel_window.h"
#include "steps/glass/laser_cut_step.h"
#include "steps/glass/place_jewel_step.h"
#include "steps/glass/polish_jewel_step.h"

namespace bauble::playthrough::glass {
namespace {

// Those that fit across the narrowest screen, so that the pick never needs a scroll.
constexpr int FIRST_ENTRIES = 3;
// The polish's rows across the piece, and how long each takes.
constexpr int POLISH_ROWS = 9;
constexpr float ROW_SECONDS = 0.35f;
constexpr float DRAG_SECONDS = 0.6f;

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

// Null while no such window shows, which callers must test before use.
Ref<CreateJewelWindow> Window() {
    const Ref<Node> shown = FirstShown<CreateJewelWindow>();
    return shown ? shown->Get<CreateJewelWindow>() : nullptr;
}

// Taps an unlocked entry among the first, a different one each day.
bool PickEntry(Turn& turn, const CreateJewelWindow& window) {
    const Ref<HorizontalScrollMenu> menu = window.horizontalScrollMenu;
    std::vector<Ref<ScrollMenuItem>> open;
    for (Ref<ScrollMenuItem> entry : menu->menuItemList) {
        if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
    }
    // False also covers a tap that did not go through, so callers can simply try again on a later
    // turn.
    if (!menu->node->IsShown() || open.empty()) return false;
    return turn.Tap(open[std::max(turn.Level(), 0) % std::ssize(open)]->node, "an unlocked entry");
}

// What the finger does across turns: it may stay down from one to the next.
struct Hold {
    Ref<Node> step;
    bool down = false;

    // Resets the record only when the step's node changes, and lifts no finger itself; that is
    // left to Release.
    void Begin(Ref<Node> now) {
        if (now == step) return;
        step = now;
        down = false;
    }
    void Press(Turn& turn, Vec2 point) {
        turn.Hand().Press(point);
        down = true;
    }
    void Release(Turn& turn) {
        turn.Hand().Release();
        down = false;
    }
};

// One record for the whole run, made on first use. A copy for each player would lose track of a
// finger that another had pressed.
Hold& TheHold() {
    static Hold hold;
    return hold;
}

}  // namespace

void ChooseBottle(Turn& turn, Ref<Node>) {
    const Ref<CreateJewelWindow> window = Window();
    if (!window || !PickEntry(turn, *window)) turn.WaitFor("the menu of bottles");
}

void BreakBottle(Turn& turn, Ref<Node> screen) {
    Hold& hold = TheHold();
    hold.Begin(screen);
    const Ref<BreakBottleStep> step = screen->Get<BreakBottleStep>();
    const Ref<Hammer> hammer = step->Hammer();
    if (!hammer || !hammer->IsEnabled()) return turn.WaitFor("the hammer");
    if (hold.down) {
        // Down until it lands, or until the swing has gone all the way without.
        if (!hammer->IsTouchBottle() && hammer->SwingTime() < 1) return turn.WaitFor("the blow");
        return hold.Release(turn);
    }
    // A new swing starts only from rest: no contact and a swing time back at 0.
    if (hammer->IsTouchBottle() || hammer->SwingTime() > 0) return turn.WaitFor("the hammer to come back");
    hold.Press(turn, OnScreen(step->Target()->Position()));
}

void LaserCut(Turn& turn, Ref<Node> screen) {
    Hold& hold = TheHold();
    // Must be read before Begin, which stores the new node and would make the comparison always
    // false.
    const bool fresh = hold.step != screen;
    hold.Begin(screen);
    static bool picked = false;
    if (fresh) picked = false;
    const Ref<LaserCutStep> step = screen->Get<LaserCutStep>();
    const Ref<CreateJewelWindow> window = Window();
    if (window && window->doneButton->node->IsShown()) {
        // Picking and confirming take separate turns. A pick that fails leaves picked false and is
        // tried again.
        if (!picked) {
            if (!PickEntry(turn, *window)) return turn.WaitFor("the menu of shapes");
            picked = true;
            return;
        }
        turn.Tap(window->doneButton->node, "the done button");
        return;
    }
    // Tested before the laser's state, so the finger is lifted even if the effect has already gone
    // off.
    if (step->IsFinished()) {
        if (hold.down) hold.Release(turn);
        return turn.WaitFor("the piece to come out");
    }
    if (!step->lazerEffect->IsActive()) return turn.WaitFor("the laser");
    // Pressed once; later turns fall through to the wait with the finger still down.
    if (!hold.down) return hold.Press(turn, OnScreen(step->CurrentPiece()->node->Position()));
    turn.WaitFor("the laser to go round");
}

void PolishJewel(Turn& turn, Ref<Node> screen) {
    Hold& hold = TheHold();
    hold.Begin(screen);
    const Ref<PolishJewelStep> step = screen->Get<PolishJewelStep>();
    const Ref<CreateJewelWindow> window = Window();
    if (!step->sander->IsEnabled() || !step->Piece()) {
        if (hold.down) hold.Release(turn);
        return turn.WaitFor("the sander");
    }
    // The sander works where the finger points, shifted up and left.
    const Vec2 shift(Sander::SANDER_FINGER_OFFSET);
    const Bounds bounds = step->Piece()->node->Get<MeshRenderer>()->WorldBounds();
    // Inverted infinities let the first corner set both limits.
    Vec2 low(INFINITY), high(-INFINITY);
    // The bits of corner choose min or max on each axis: 5 is binary 101, so max x, min y, max z.
    // All eight are projected because the camera's angle decides which ones lie outermost on the
    // screen.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        low = glm::min(low, OnScreen(point));
        high = glm::max(high, OnScreen(point));
    }
    // The finger is down only after an earlier turn has swept, so done is not pressed on an
    // untouched piece.
    if (window && window->doneButton->node->IsShown() && step->CurrentProgress() < 1 && hold.down) {
        hold.Release(turn);
        turn.Tap(window->doneButton->node, "the done button");
        return;
    }
    Finger& hand = turn.Hand();
    if (!hold.down) hold.Press(turn, Vec2(low.x, high.y) - shift);
    // Both ends are included, which makes ten passes over nine gaps. Each takes 0.35 s plus 0.0875
    // s to reach its start, about 4.4 s for a full sweep.
    for (int row = 0; row <= POLISH_ROWS; ++row) {
        const float y = glm::mix(high.y, low.y, float(row) / POLISH_ROWS);
        // Alternating directions start each row on the side where the last one ended.
        const bool rightward = row % 2 == 0;
        hand.MoveTo(Vec2(rightward ? low.x : high.x, y) - shift, ROW_SECONDS / 4);
        hand.MoveTo(Vec2(rightward ? high.x : low.x, y) - shift, ROW_SECONDS);
        // The step can finish in mid-sweep, so it is checked after every row. The finger stays
        // down for the next turn to deal with.
        if (!screen->IsShown() || step->CurrentProgress() >= 1) break;
    }
}

void PlaceJewel(Turn& turn, Ref<Node> screen) {
    const Ref<PlaceJewelStep> step = screen->Get<PlaceJewelStep>();
    if (step->IsFinished() || !step->dragMotion->IsEnabled()) return turn.WaitFor("the necklace");
    Finger& hand = turn.Hand();
    hand.Press(OnScreen(step->objectiveWrap->Position()));
    hand.MoveTo(OnScreen(step->JewelHolder()->JewelSlot()->Position()), DRAG_SECONDS);
    // Rests on the slot for a moment before letting go.
    hand.Wait(0.1f);
    hand.Release();
}

Ref<Node> ShownStepWithWindow() {
    for (Ref<Node> shown : {FirstShown<ChooseBottleStep>(), FirstShown<BreakBottleStep>(),
                            FirstShown<LaserCutStep>(), FirstShown<PolishJewelStep>()}) {
        if (shown) return shown;
    }
    return nullptr;
}

void PlayShownStep(Turn& turn) {
    const Ref<Node> step = ShownStepWithWindow();
    if (!step) return turn.WaitFor("a glass step");
    if (step->Get<ChooseBottleStep>()) return ChooseBottle(turn, step);
    if (step->Get<BreakBottleStep>()) return BreakBottle(turn, step);
    if (step->Get<LaserCutStep>()) return LaserCut(turn, step);
    // Whatever is left is taken to be the polish. A step added to ShownStepWithWindow needs its
    // own branch above.
    PolishJewel(turn, step);
}

}  // namespace bauble::playthrough::glass
