// The unlock panel's picture of the glass necklace: a hammer swings down onto a bottle, which jumps and
// glints, over and over.
#include "content/kit/effects.h"
#include "content/kit/widgets.h"
#include "platform/animation/animator.h"

namespace bauble {
namespace {

using namespace kit;

// One blow and the pause after it.
constexpr float BLOW_SECONDS = 1.4f;

Ref<Node> UnlockBottleMechanic() {
    Ref<Node> root = AddRect(nullptr, "UnlockBottleMechanic")->node;
    Ref<Node> bottle =
        AddPicture(root, "Bottle", At({0.5f, 0.5f}, {-60, -40}, {430, 430}), "unlocks/bottle")->node;
    bottle->Add<Animator>()->controller =
        MakeController(MakeClip("jump", BLOW_SECONDS, Loop::Yes, [](auto& pose, float time) {
            // Struck at 0.45 s: a squash, a hop and a shake that dies away.
            const float after = time - 0.45f;
            if (after < 0) return;
            const float fade = std::exp(-after * 6);
            pose.Slide("", {0, 26 * std::abs(std::sin(after * 9)) * fade});
            pose.Turn("", {0, 0, 9 * std::sin(after * 30) * fade});
        }));
    // Pivoted at its handle's end, lower right, so that it swings down onto the bottle's shoulder.
    Ref<Node> pivot = AddRect(root, "HammerPivot", At({0.5f, 0.5f}, {205, -120}, {10, 10}))->node;
    AddPicture(pivot, "Hammer", At({0.5f, 0.5f}, {-88, 132}, {310, 310}), "unlocks/hammer");
    pivot->Add<Animator>()->controller =
        MakeController(MakeClip("swing", BLOW_SECONDS, Loop::Yes, [](auto& pose, float time) {
            // Raised, then down fast, and slowly back.
            const float angle = time < 0.3f    ? -40 * time / 0.3f
                                : time < 0.45f ? -40 + 75 * (time - 0.3f) / 0.15f
                                : time < 1.1f  ? 35 - 35 * (time - 0.45f) / 0.65f
                                               : 0;
            pose.Turn("", {0, 0, angle});
        }));
    Ref<ParticleSystem> glints =
        AddSparkles(AddRect(root, "Glints", At({0.5f, 0.5f}, {10, 90}, {10, 10}))->node, 200);
    glints->loop = true;
    glints->duration = BLOW_SECONDS;
    glints->playOnAwake = true;
    return root;
}

const Registration content([] { Assets::AddTemplate("UnlockBottleMechanic", UnlockBottleMechanic); });

}  // namespace
}  // namespace bauble
