// The spoon ring's unlock animation, shown on the unlock panel in place of its icon: a spoon swings in, curls
// away into a ring, and the ring sparkles before the spoon comes round again.
#include "content/kit/widgets.h"
#include "platform/animation/animator.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float SECONDS = 2.8f;
// The icon's seat on the panel, at its scale.
constexpr float SIZE = 448;

// 0 before `from`, 1 after `to`, smooth between.
float Between(float time, float from, float to) { return glm::smoothstep(from, to, time); }

Ref<Node> UnlockSpoonMechanic() {
    Ref<Node> root = AddRect(nullptr, "UnlockSpoonMechanic", Middle({}, {SIZE, SIZE}))->node;
    AddPicture(root, "Spoon", Cover(), "unlocks/spoon");
    AddPicture(root, "Ring", Cover(Vec2(60)), "ui/ring");
    AddPicture(root, "Sparkle", Middle({120, 120}, {120, 120}), "ui/sparkle");
    root->Add<Animator>()->controller =
        MakeController(MakeClip("spoon to ring", SECONDS, Loop::Yes, [](Pose& pose, float time) {
            const float t = time / SECONDS;
            const float curl = Between(t, 0.35f, 0.55f);
            pose.Turn("Spoon", {0, 0, 10 * std::sin(2 * PI * t * 2) + 300 * curl});
            pose.Grow("Spoon", Vec3(1 - 0.8f * curl));
            pose.GraphicAlpha("Spoon", 1 - curl);
            const float ring = Between(t, 0.45f, 0.6f) * (1 - Between(t, 0.92f, 1));
            pose.Grow("Ring", Vec3(0.3f + 0.7f * ring));
            pose.GraphicAlpha("Ring", ring);
            const float glint = Between(t, 0.6f, 0.7f) * (1 - Between(t, 0.8f, 0.9f));
            pose.Grow("Sparkle", Vec3(0.2f + glint));
            pose.GraphicAlpha("Sparkle", glint);
        }));
    return root;
}

const Registration content([] { Assets::AddTemplate("UnlockSpoonMechanic", UnlockSpoonMechanic); });

}  // namespace
}  // namespace bauble
