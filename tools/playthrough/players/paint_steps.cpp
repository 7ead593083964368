// The paint steps. Spray: the player picks a paint other than the first, sprays the turning ring round and
// round for a few seconds, and presses done. Marble: six drops on the water, done; a few seconds of
// stirring with the needle down, done; then the dip, and the drying, where the player sweeps the dryer over
// the ring until it is dry or done shows.
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "playthrough/player.h"
#include "steps/drying/drying_step.h"
#include "steps/marble/marble_step.h"
#include "steps/spray/spray_color_step.h"

namespace bauble::playthrough {
namespace {

constexpr float SPRAY_SECONDS = 3;
// The middle of a ring's band, from its axis.
constexpr float RING_BAND = 0.034f;
constexpr int DROPS = 6;
constexpr float DROP_GAP = 1.1f;
constexpr float STIR_SECONDS = 3;
// Long enough for the needle to be all the way down.
constexpr float NEEDLE_DOWN = 0.45f;
constexpr int SWEEP_STEPS = 24;
constexpr int FIRST_ENTRIES = 3;

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

// Round a point, `turns` times over the time given.
void Circle(Finger& hand, Vec2 centre, float radius, float seconds, int turns = 2) {
    constexpr int STEPS = 32;
    for (int i = 1; i <= STEPS * turns; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / STEPS;
        hand.MoveTo(centre + radius * Vec2(std::cos(angle), std::sin(angle)), seconds / (STEPS * turns));
    }
}

// An unlocked entry of the menu other than the one chosen at first, a different one each day.
Ref<ScrollMenuItem> AnotherEntry(const HorizontalScrollMenu& menu, int level) {
    std::vector<Ref<ScrollMenuItem>> open;
    for (Ref<ScrollMenuItem> entry : menu.menuItemList) {
        if (std::ssize(open) < FIRST_ENTRIES && entry->button->IsInteractable()) open.push_back(entry);
    }
    if (open.size() < 2) return open.empty() ? nullptr : open[0];
    return open[1 + std::max(level, 0) % (std::ssize(open) - 1)];
}

class SprayStepPlayer : public Player {
public:
    std::string_view Name() const override { return "spray step"; }

    Ref<Node> Find() const override { return FirstShown<SprayColorStep>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<SprayColorStep> step = screen->Get<SprayColorStep>();
        if (step != current) {
            current = step;
            picked = sprayed = false;
        }
        const Ref<SprayWindow> window = step->Window();
        if (!window || !window->doneButton->node->IsShown()) {
            turn.WaitFor("the spray window");
            return;
        }
        Finger& hand = turn.Hand();
        if (!picked) {
            const Ref<ScrollMenuItem> entry = AnotherEntry(*window->sprayMenu, turn.Level());
            picked = !entry || turn.Tap(entry->node, "a paint");
            return;
        }
        if (!sprayed) {
            // Round the ring's band, where the paint is to go.
            const Vec3 middle = step->Target()->Position();
            const Vec2 ring = OnScreen(middle);
            const float radius = std::abs(OnScreen(middle + Vec3(0, RING_BAND, 0)).y - ring.y);
            hand.Press(ring + Vec2(radius, 0));
            Circle(hand, ring, radius, SPRAY_SECONDS);
            hand.Release();
            sprayed = true;
            return;
        }
        turn.Tap(window->doneButton->node, "the done button");
    }

private:
    Ref<SprayColorStep> current;
    bool picked = false;
    bool sprayed = false;
};

class MarbleStepPlayer : public Player {
public:
    std::string_view Name() const override { return "marble step"; }

    // Until the drying takes over.
    Ref<Node> Find() const override {
        if (FirstShown<DryingStep>()) return nullptr;
        return FirstShown<MarbleStep>();
    }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<MarbleStep> step = screen->Get<MarbleStep>();
        if (step != current) {
            current = step;
            stirred = false;
        }
        const Ref<MarblePaintingWindow> window = step->Window();
        if (!window) {
            turn.WaitFor("the marble window");
            return;
        }
        Finger& hand = turn.Hand();
        const Ref<Node> done = Ref<Button>(window->doneButton)->node;
        const Vec2 water = OnScreen(step->marblePaintingController->surfaceRenderer->node->Position());
        if (window->GetMenu()->node->IsShown()) {
            const int drops = step->RequestDropletCount();
            if (drops < DROPS) {
                // A new colour every two drops, so that the rings differ.
                const auto& entries = window->GetMenu()->menuItemList;
                const int wanted = (drops / 2) % std::min<int>(FIRST_ENTRIES, std::ssize(entries));
                if (drops % 2 == 0 && drops > 0 && window->GetMenu()->selectedMenuItem != entries[wanted]) {
                    turn.Tap(entries[wanted]->node, "a colour");
                    return;
                }
                hand.Wait(DROP_GAP);
                hand.Tap(water);
                return;
            }
            turn.Tap(done, "the done button");
            return;
        }
        if (!done->IsShown()) {
            turn.WaitFor("the dip");
            return;
        }
        if (!stirred) {
            hand.Press(water);
            hand.Wait(NEEDLE_DOWN);
            Circle(hand, water, 0.12f * Screen::Size().x, STIR_SECONDS, 3);
            hand.Release();
            stirred = true;
            return;
        }
        turn.Tap(done, "the done button");
    }

private:
    Ref<MarbleStep> current;
    bool stirred = false;
};

class DryingStepPlayer : public Player {
public:
    std::string_view Name() const override { return "drying step"; }

    Ref<Node> Find() const override { return FirstShown<DryingStep>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<DryingStep> step = screen->Get<DryingStep>();
        const Ref<DryingWindow> window = step->Window();
        if (!window || !step->dryingMachine->IsActiveAndEnabled()) {
            turn.WaitFor("the dryer");
            return;
        }
        if (window->doneButton->node->IsShown() && step->Progress() > DryingStep::DONE_PROGRESS * 2) {
            turn.Tap(window->doneButton->node, "the done button");
            return;
        }
        // Back and forth across the ring, from the dryer's side, for as long as it takes.
        Finger& hand = turn.Hand();
        const Vec2 ring = OnScreen(step->Target()->Position());
        const float reach = 0.12f * Screen::Size().x;
        // The dryer keeps its offset from the finger, so the sweep ends where it began.
        hand.Press(ring + Vec2(reach, 0));
        for (int i = 1; i <= SWEEP_STEPS; ++i) {
            const float t = static_cast<float>(i) / SWEEP_STEPS;
            hand.MoveTo(ring + Vec2(reach * std::cos(PI * 4 * t), 0.5f * reach * std::sin(PI * 2 * t)),
                        0.08f);
        }
        hand.Release();
    }
};

const PlayerRegistration<SprayStepPlayer> spray(Rank::Steps);
const PlayerRegistration<MarbleStepPlayer> marble(Rank::Steps);
const PlayerRegistration<DryingStepPlayer> drying(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
