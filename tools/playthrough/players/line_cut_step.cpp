// The spoon cut, played as a person does: wait for the guide to come under the saw and turn green, press,
// and hold until the spoon is through. With --miss, the day's first cuts are pressed too early, from day 2
// on; the cut's fail window is answered by the nut cut's player.
#include "steps/cut/line_cut_step.h"
#include "platform/render/camera.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

// How far before the cut a press that is to miss is made, in tolerances: well outside it.
constexpr float MISS_EARLY = 1.5f;

class LineCut {
public:
    void Play(Turn& turn, Ref<LineCutStep> step) {
        if (step != current) {
            current = step;
            pressed = false;
        }
        if (turn.Level() != level) {
            level = turn.Level();
            missed = 0;
        }
        Finger& hand = turn.Hand();
        if (pressed) {
            if (!step->IsStepFinished()) return turn.WaitFor("the saw to be through the spoon");
            hand.Release();
            return;
        }
        if (step->IsStepFinished()) return turn.WaitFor("the cut-off part to drop");
        if (!step->IsSliding() && !slidOnce(step)) return turn.WaitFor("the spoon to slide in");
        if (!ReadyToPress(turn, *step)) return turn.WaitFor("the guide to turn green under the saw");
        hand.Press(Vec2(Camera::Main()->WorldToScreenPoint(step->cutter->node->Position())));
        pressed = true;
    }

private:
    // A slide that has run its course waits for the press.
    bool slidOnce(Ref<LineCutStep> step) const {
        return step->objectiveWrap->Position().z <= step->objectiveMoveEndPosition.z;
    }

    bool ReadyToPress(Turn& turn, const LineCutStep& step) {
        if (!step.IsSliding()) return true;
        // Positive before the cut, negative past it.
        const float distance = step.objectiveWrap->Position().z - step.objectiveCutPosition.z;
        if (level >= 1 && missed < turn.Settings().miss) {
            if (distance < MISS_EARLY * step.correntPositionRange) return false;
            ++missed;
            return true;
        }
        return std::abs(distance) < step.correntPositionRange / 2;
    }

    Ref<LineCutStep> current;
    bool pressed = false;
    int level = -1, missed = 0;
};

LineCut& TheCut() {
    static LineCut cut;
    return cut;
}

class LineCutStepPlayer : public Player {
public:
    std::string_view Name() const override { return "spoon cut step"; }
    Ref<Node> Find() const override { return FirstShown<LineCutStep>(); }
    void Play(Turn& turn, Ref<Node> screen) override { TheCut().Play(turn, screen->Get<LineCutStep>()); }
};

// The cut window shows for as long as the spoon cut runs, so while the spoon cut shows its player plays it.
class LineCutWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "spoon cut window"; }
    Ref<Node> Find() const override {
        const Ref<Node> step = FirstShown<LineCutStep>();
        return step ? FirstShown<CutWindow>() : nullptr;
    }
    void Play(Turn& turn, Ref<Node>) override {
        TheCut().Play(turn, FirstShown<LineCutStep>()->Get<LineCutStep>());
    }
};

const PlayerRegistration<LineCutStepPlayer> step(Rank::Steps);
const PlayerRegistration<LineCutWindowPlayer> window(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
