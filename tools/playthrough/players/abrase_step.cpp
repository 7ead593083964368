// The grind: the player holds a finger on the spinning nut until the grinder is in the middle of the perfect
// band, and lets go; the window's player then presses done. The grind has no deliberate miss: --miss is for
// the cuts.
#include "steps/abrase/abrase_step.h"
#include "platform/render/camera.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

// Where the player stops the grinder.
float Goal(const AbraseStep& step) { return step.FinalRingRadius() + 0.5f * AbraseStep::PERFECT_BAND; }

class AbraseStepPlayer : public Player {
public:
    std::string_view Name() const override { return "grind step"; }

    Ref<Node> Find() const override { return FirstShown<AbraseStep>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<AbraseStep> step = screen->Get<AbraseStep>();
        Finger& hand = turn.Hand();
        const bool deepEnough = step->CurrentOffset() <= Goal(*step);
        if (Input::PointerHeld()) {
            if (deepEnough) {
                hand.Release();
            } else {
                hand.Wait(0);
            }
            return;
        }
        const Ref<AbraseWindow> window = step->Window();
        if (!window || deepEnough) {
            turn.WaitFor(window ? "the done button" : "the grind window");
            return;
        }
        // On the nut, which is on the scene, clear of the windows.
        hand.Press(Vec2(Camera::Main()->WorldToScreenPoint(step->Target()->Position())));
    }
};

class AbraseWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "grind window"; }

    // Only once the grinder is in the band and the finger is lifted.
    Ref<Node> Find() const override {
        const Ref<Node> node = FirstShown<AbraseWindow>();
        if (!node || Input::PointerHeld()) return nullptr;
        const Ref<AbraseStep> step = Scenes::Find<AbraseStep>();
        const bool ready = node->Get<AbraseWindow>()->doneButton->node->IsShown() && step &&
                           step->CurrentOffset() <= Goal(*step);
        return ready ? node : nullptr;
    }

    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Get<AbraseWindow>()->doneButton->node, "the done button");
    }
};

const PlayerRegistration<AbraseStepPlayer> step(Rank::Steps);
const PlayerRegistration<AbraseWindowPlayer> window(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
