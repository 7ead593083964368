// The holder tray and the gem tray: once a tray has slid in, the player drags the item that fits onto its
// spot on the ring, holding it by its middle, and lets go once it has landed by itself.
#include "platform/render/camera.h"
#include "platform/tweens/tween.h"
#include "playthrough/player.h"
#include "steps/assembly/tray_step.h"

namespace bauble::playthrough {
namespace {

constexpr float DRAG_SECONDS = 0.6f;
// For the view to settle after the tray stops.
constexpr float LOOK_SECONDS = 0.3f;
// Above the item's origin, where a finger takes it.
constexpr float GRIP_HEIGHT = 0.005f;

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

template <class Step>
class TrayPlayer : public Player {
public:
    Ref<Node> Find() const override { return FirstShown<Step>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        const Ref<Step> step = screen->Get<Step>();
        Finger& hand = turn.Hand();
        if (Input::PointerHeld()) {
            hand.Release();
            return;
        }
        if (!step->IsTrayShown() || Tween::IsTweening(step->trayObjects) || step->Selected()) {
            looked = nullptr;
            return turn.WaitFor("the tray");
        }
        if (looked != step) {
            looked = step;
            return turn.Wait(LOOK_SECONDS);
        }
        Ref<TrayItem> item;
        for (Ref<TrayItem> each : step->Items()) {
            if (!item || each->id == step->desiredIndex) item = each;
        }
        if (!item) return turn.WaitFor("an item on the tray");
        const Vec2 grip = OnScreen(item->model->Position() + Vec3(0, GRIP_HEIGHT, 0));
        hand.Press(grip);
        hand.MoveTo(OnScreen(Spot(*step)) + (grip - OnScreen(item->node->Position())), DRAG_SECONDS);
    }

private:
    static Vec3 Spot(const PedestalStep& step) { return step.PedestalFinalPosition(); }
    static Vec3 Spot(const JewelStep& step) {
        const Ref<Pedestal> holder = step.Target()->GetInChildren<Pedestal>();
        return holder ? holder->node->Position() : step.Target()->Position();
    }

    Ref<Step> looked;
};

class HolderTrayPlayer : public TrayPlayer<PedestalStep> {
public:
    std::string_view Name() const override { return "holder tray"; }
};

class GemTrayPlayer : public TrayPlayer<JewelStep> {
public:
    std::string_view Name() const override { return "gem tray"; }
};

const PlayerRegistration<HolderTrayPlayer> holders(Rank::Steps);
const PlayerRegistration<GemTrayPlayer> gems(Rank::Steps);

}  // namespace
}  // namespace bauble::playthrough
