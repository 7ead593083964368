// The spoon grind: the player holds a finger on the spoon until the grinder is in the middle of the green
// band, and lets go; the window's player then presses done. A grind that failed all the same is answered
// with its fail window's replay button, for either grind.
#include "steps/abrase/line_abrase_step.h"
#include "platform/render/camera.h"
#include "playthrough/player.h"
#include "progression/hud/fail_window.h"

namespace bauble::playthrough {
namespace {

bool DeepEnough(const LineAbraseStep& step) { return step.ReachedHeight() <= step.CorrectHeight(); }

class LineAbraseStepPlayer : public Player {
public:
    std::string_view Name() const override { return "spoon grind step"; }

    Ref<Node> Find() const override { return FirstShown<LineAbraseStep>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<LineAbraseStep> step = screen->Get<LineAbraseStep>();
        Finger& hand = turn.Hand();
        if (Input::PointerHeld()) {
            if (DeepEnough(*step)) {
                hand.Release();
            } else {
                hand.Wait(0);
            }
            return;
        }
        if (!step->Window() || DeepEnough(*step)) {
            turn.WaitFor(step->Window() ? "the done button" : "the grind window");
            return;
        }
        // On the middle of the spoon, clear of the windows.
        const Vec3 middle = step->objectiveWrap->TransformPoint({0, 0, -0.12f});
        hand.Press(Vec2(Camera::Main()->WorldToScreenPoint(middle)));
    }
};

class LineAbraseWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "spoon grind window"; }

    // Only once the grinder is in the band and the finger is lifted.
    Ref<Node> Find() const override {
        const Ref<Node> stepNode = FirstShown<LineAbraseStep>();
        const Ref<Node> node = FirstShown<AbraseWindow>();
        if (!stepNode || !node || Input::PointerHeld()) return nullptr;
        const bool ready = node->Get<AbraseWindow>()->doneButton->node->IsShown() &&
                           DeepEnough(*stepNode->Get<LineAbraseStep>());
        return ready ? node : nullptr;
    }

    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Get<AbraseWindow>()->doneButton->node, "the done button");
    }
};

class GrindFailWindowPlayer : public Player {
public:
    std::string_view Name() const override { return "grind fail window"; }
    Ref<Node> Find() const override {
        for (Ref<FailWindow> each : Scenes::FindAll<FailWindow>()) {
            if (each->node->IsShown() && each->node->name.starts_with("UI_GrindFailWindow"))
                return each->node;
        }
        return nullptr;
    }
    void Play(Turn& turn, Ref<Node> screen) override {
        turn.Tap(screen->Find("Card/Replay"), "the replay button");
    }
};

const PlayerRegistration<LineAbraseStepPlayer> step(Rank::Steps);
const PlayerRegistration<LineAbraseWindowPlayer> window(Rank::Windows);
const PlayerRegistration<GrindFailWindowPlayer> failWindow(Rank::Windows);

}  // namespace
}  // namespace bauble::playthrough
