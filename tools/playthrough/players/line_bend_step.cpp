// The spoon bend: a tap on the spoon whenever the press is up, five in all.
#include "steps/bend/line_bend_step.h"
#include "platform/render/camera.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

// Keeps no count of its own: each turn reads the step, so a tap that did not register is simply
// made again.
class LineBendStepPlayer : public Player {
public:
    std::string_view Name() const override { return "spoon bend step"; }

    Ref<Node> Find() const override { return FirstShown<LineBendStep>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<LineBendStep> step = screen->Get<LineBendStep>();
        // Either reason holds back the tap, and the stroke is named first when both apply.
        if (step->IsStroking() || !step->skinnedMeshRenderer->node->IsShown()) {
            turn.WaitFor(step->IsStroking() ? "the press to come up" : "the spoon to lie on the mandrel");
            return;
        }
        // Checked after the stroke, so the last press has come up before the wait for baking
        // begins.
        if (step->TouchValue() >= LineBendStep::TAPS_TO_BEND) return turn.WaitFor("the ring to be baked");
        turn.Hand().Tap(Vec2(Camera::Main()->WorldToScreenPoint(step->objectiveWrap->Position())));
    }
};

const PlayerRegistration<LineBendStepPlayer> player(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
