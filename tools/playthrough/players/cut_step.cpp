// The nut cut, played as a person does: wait for the mark to come under the blade, press, hold until the saw
// is through, and again after the turn. With --miss, the day's first cuts are tapped too early, from day 2
// on, and the cut's fail window is answered with its replay button.
#include "steps/cut/cut_step.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "playthrough/player.h"
#include "progression/hud/fail_window.h"

namespace bauble::playthrough {
namespace {

// How far before the blade a tap that is to miss is made: well outside the error range.
constexpr float MISS_EARLY = 0.0075f;
// Longer than the step ever keeps the nut still before a slide, between the cuts, so a nut that stands
// still for longer has slid before the player came to it (after the monkey, say) and waits for the tap.
constexpr double LONGEST_STILL_SECONDS = 3;

// The cut's play, which the step's player and its window's share.
class Cut {
public:
    void Play(Turn& turn, Ref<CutStep> step) {
        if (step != current) {
            current = step;
            slid = pressed = false;
            stillSince.reset();
        }
        if (turn.Level() != level) {
            level = turn.Level();
            missed = 0;
        }
        const Ref<Cuttable> cuttable = step->cuttable;
        Finger& hand = turn.Hand();
        if (pressed) {
            if (step->cutter->LastStatus() != CutterStatus::CutDown)
                return turn.WaitFor("the saw to be through");
            hand.Release();
            pressed = slid = false;
            stillSince.reset();
            return;
        }
        if (!slid) {
            if (!cuttable->IsMoving() && !stoodStillTooLong()) return turn.WaitFor("the nut to slide in");
            slid = true;
        }
        if (!ReadyToTap(turn, *cuttable)) return turn.WaitFor("the mark to come under the blade");
        hand.Press(Vec2(Camera::Main()->WorldToScreenPoint(cuttable->node->Position())));
        pressed = true;
    }

private:
    bool ReadyToTap(Turn& turn, const Cuttable& cuttable) {
        // The first day waits for the tap with the mark under the blade.
        if (level == 0) return !cuttable.IsMoving() && cuttable.IsPerfect();
        // A slide that ran its course takes the tap whenever it comes.
        if (!cuttable.IsMoving()) return true;
        const float distance = cuttable.GetDistance();
        if (level >= 1 && missed < turn.Settings().miss && cutOfStep() == 0) {
            if (distance >= MISS_EARLY) return false;
            ++missed;
            return true;
        }
        // The press lands a frame later, still well within the range.
        return std::abs(distance) < cuttable.errorRange / 2;
    }

    bool stoodStillTooLong() {
        if (!stillSince) stillSince = Time::UnscaledNow();
        return Time::UnscaledNow() - *stillSince > LONGEST_STILL_SECONDS;
    }

    // The first cut of a step shows the right mark.
    int cutOfStep() const {
        return current->cuttable->CurrentMarchingAnts() == current->cuttable->marchingAntsRight ? 0 : 1;
    }

    Ref<CutStep> current;
    bool slid = false, pressed = false;
    // Since when the nut has stood still before a slide.
    std::optional<double> stillSince;
    int level = -1, missed = 0;
};

Cut& TheCut() {
    static Cut cut;
    return cut;
}

class CutStepPlayer : public Player {
public:
    std::string_view Name() const override { return "cut step"; }
    Ref<Node> Find() const override { return FirstShown<CutStep>(); }
    void Play(Turn& turn, Ref<Node> screen) override { TheCut().Play(turn, screen->Get<CutStep>()); }
};

// The window shows for as long as the cut runs, so its player plays the cut.
class CutWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "cut window"; }
    // The spoon cut has the same window.
    Ref<Node> Find() const override { return FirstShown<CutStep>() ? FirstShown<CutWindow>() : nullptr; }
    void Play(Turn& turn, Ref<Node>) override { TheCut().Play(turn, FirstShown<CutStep>()->Get<CutStep>()); }
};

class CutFailWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "cut fail window"; }
    Ref<Node> Find() const override {
        for (Ref<FailWindow> each : Scenes::FindAll<FailWindow>()) {
            if (each->node->IsShown() && each->node->name.starts_with("UI_CutFailWindow")) return each->node;
        }
        return nullptr;
    }
    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Find("Card/Replay"), "the replay button");
    }
};

const PlayerRegistration<CutStepPlayer> step(Rank::Steps);
const PlayerRegistration<CutWindowPlayer> window(Rank::Windows);
const PlayerRegistration<CutFailWindowPlayer> failWindow(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
