// How customers wait, wave, walk, rejoice and sulk.
#include "content/progression/customers/people.h"
#include "content/progression/customers/stance.h"
#include "content/steps/stage/hand_over_states.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/assets.h"

namespace bauble::people {
namespace {

// The idle motions swing with periods of 6, 3, 1.5 and 0.75 seconds, all of which go into 6 a
// whole number of times. A new length has to keep that, or the looping clips will jump where they
// wrap.
constexpr float IDLE_SECONDS = 6;
constexpr float GREETING_SECONDS = 1.6f;
constexpr float STRIDE_SECONDS = 0.56f;
// Overjoyed sways once in 1.3 seconds, so a reaction ends after two full sways with the body
// upright again.
constexpr float REACTION_SECONDS = 2.6f;
// Held to the end of the hand-over show.
constexpr float HAND_OVER_REACTION_SECONDS = 6;
constexpr float FADE_SECONDS = 0.2f;
constexpr float QUICK_FADE_SECONDS = 0.1f;

const Reach ON_HIP{{0.215f, 0.79f, 0.04f}, {-0.55f, -0.7f, 0.5f}, {1, 0, 0.6f}, {1, 0, -0.3f}};
const Reach CLASPED{{0.1f, 0.76f, 0.16f}, {-0.8f, -0.6f, 0.25f}, FORWARD};
const Reach AT_CHEEK{{0.14f, 1.08f, 0.2f}, {0.45f, 1, -0.1f}, {0.6f, -0.2f, 0.8f}, {0.3f, -1, 0.2f}};
const Reach FOLDED_OVER{{-0.03f, 0.91f, 0.2f}, {-1, 0.15f, -0.3f}, FORWARD, {0.7f, -0.5f, 0.5f}};
const Reach FOLDED_UNDER{{-0.02f, 0.84f, 0.165f}, {-1, 0.1f, -0.25f}, FORWARD, {0.7f, -0.5f, 0.5f}};
const Reach RING_UP{{0.18f, 0.98f, 0.28f}, {0.15f, 1, 0.1f}, FORWARD, {0.4f, -1, 0}, 1.3f};

// From -1 to 1 and back, once in `period`.
float Swing(float time, float period) { return std::sin(2 * PI * time / period); }
// From 0 to 1 and back to 0, once.
float Pulse(float time, float from, float to) { return std::sin(PI * InverseLerp(from, to, time)); }
// The eyes are narrowest 0.09 seconds after `at`, at 0.08 of their full opening, and are open
// again after 0.18.
float Blink(float time, float at) { return 1 - 0.92f * Pulse(time, at, at + 0.18f); }

// An open palm held up, leaning outwards by `lean`.
Reach Raised(float lean) {
    return {
        {0.37f + 0.06f * lean, 1.15f, 0.12f}, {0.25f + 0.55f * lean, 1, 0}, -FORWARD, {0.6f, -1, 0}, 1.1f};
}

// The base of the calm poses. Time is wrapped to 3 seconds for the blink, so it comes twice in an
// idle clip, and `blinkAt` must stay below 2.82 for the eyes to reopen before the wrap.
Stance Standing(float t, float blinkAt = 2.2f) {
    Stance s{.body = {0, 0, 1.5f * Swing(t, IDLE_SECONDS)},
             .head = {-3 + Swing(t, 3), 0, -4 * Swing(t - 0.5f, IDLE_SECONDS)},
             .breath = Swing(t, 3),
             .eyesOpen = Blink(Repeat(t, 3), blinkAt)};
    s.left.wrist.x += 0.008f * s.breath;
    s.right = s.left;
    return s;
}

Stance Hopeful(float t) {
    Stance s = Standing(t);
    s.left = ON_HIP;
    return s;
}

Stance LookingAround(float t) {
    Stance s = Standing(t, 0.7f);
    // Overdriving the swing and clamping it makes her hold each look: the head reaches 28 degrees
    // at about 0.56 seconds and stays there until about 2.44, while the body keeps turning
    // smoothly.
    const float glance = glm::clamp(1.8f * Swing(t, IDLE_SECONDS), -1.f, 1.f);
    s.head.y = 28 * glance;
    s.body.y = 8 * Swing(t, IDLE_SECONDS);
    s.left = s.right = CLASPED;
    // Both hands were just given one position, so the left is set 0.03 further along z to keep
    // them apart.
    s.left.wrist.z += 0.03f;
    return s;
}

Stance Humming(float t) {
    Stance s = Standing(t, 1.4f);
    s.body.z = 3.5f * Swing(t, 1.5f);
    // The head trails the body by 0.15 seconds. The leg moves at twice their pace, between 0 and
    // 10 degrees, so it taps twice in each sway.
    s.head.z = 7 * Swing(t - 0.15f, 1.5f);
    s.rightLeg = 5 + 5 * Swing(t, 0.75f);
    s.left = s.right = ON_HIP;
    return s;
}

Stance Daydreaming(float t) {
    Stance s = Standing(t, 2.7f);
    s.head += Vec3(-5, -10, -6);
    s.right = AT_CHEEK;
    s.left = FOLDED_UNDER;
    return s;
}

Stance Greeting(float t) {
    Stance s = Hopeful(t);
    s.hop = 0.035f * Pulse(t, 0, 0.3f);
    s.body.z = 4;
    // The head tilt and the wave have periods of 0.8 and 0.4 seconds, so the 1.6 second clip ends
    // with both back at their middle.
    s.head = {-4, 0, 7 + 2 * Swing(t, 0.8f)};
    s.right = Raised(Swing(t, 0.4f));
    s.mood = Mood::Delighted;
    return s;
}

Stance Walking(float t) {
    const float stride = Swing(t, STRIDE_SECONDS);
    // The body is highest as the legs pass each other and down when they are furthest apart: at
    // 0.14 seconds `stride` is 1, the legs are at 24 and -24, and the hop is 0.
    Stance s{.hop = 0.03f * (1 - stride * stride),
             .body = {3, 6 * stride, 0},
             .head = {-3, -5 * stride, 2 * stride},
             .leftLeg = 24 * stride,
             .rightLeg = -24 * stride};
    s.right.wrist += Vec3(0, 0.03f, 0.14f * stride);
    s.left.wrist += Vec3(0, 0.03f, -0.14f * stride);
    s.right.fingers.z += 0.6f * stride;
    s.left.fingers.z -= 0.6f * stride;
    return s;
}

// Two jumps for joy, then a happy sway.
Stance Overjoyed(float t) {
    // The second jump starts at 0.42, the moment the first one lands. The arms are left at rest
    // here, for the callers to place.
    return {.hop = 0.08f * Pulse(t, 0.1f, 0.42f) + 0.05f * Pulse(t, 0.42f, 0.7f),
            .body = {0, 0, 3 * Swing(t, 1.3f)},
            .head = {-5, 0, 7 * Swing(t - 0.12f, 1.3f)},
            .mood = Mood::Delighted,
            .eyesOpen = Blink(t, 1.5f)};
}

Stance Clapping(float t) {
    Stance s = Overjoyed(t);
    // Dropping the sign brings the palms together twice in a period, once every 0.3 seconds, with
    // the wrist's x going from 0.03 to 0.11 and back.
    const float apart = std::abs(Swing(t, 0.6f));
    s.left = s.right = {{0.03f + 0.08f * apart, 0.93f, 0.23f}, {0.4f * apart, 1, 0.5f}, RIGHT};
    return s;
}

Stance Cheering(float t) {
    Stance s = Overjoyed(t);
    s.left = Raised(Swing(t, 0.65f));
    s.right = Raised(-Swing(t, 0.65f));
    return s;
}

Stance ShowingRing(float t) {
    Stance s = Overjoyed(t);
    s.right = RING_UP;
    s.right.back.x = 0.35f * Swing(t, 0.9f);
    s.left = AT_CHEEK;
    return s;
}

// She gazes at it, and then holds it out for all to see.
Stance AdmiringRing(float t) {
    Stance s = ShowingRing(t);
    const float gazing = 1 - glm::smoothstep(1.f, 1.35f, t);
    // Replaces the two jumps set by Overjoyed with one small hop, which comes as her gaze lifts
    // between 1 and 1.35 seconds.
    s.hop = 0.06f * Pulse(t, 1.15f, 1.5f);
    s.head += Vec3(12, 28, 0) * gazing;
    s.right.wrist += Vec3(0.15f, 0.04f, 0) * gazing;
    s.left = ON_HIP;
    return s;
}

Stance ShowingNecklace(float t) {
    Stance s = Overjoyed(t);
    s.body += Vec3(-4, 12 * Swing(t, REACTION_SECONDS), 0);
    s.left = s.right = {{0.27f, 0.88f, 0.18f}, {-0.75f, 0.65f, 0}, FORWARD, {0.5f, -1, -0.4f}};
    return s;
}

Stance Twirling(float t) {
    Stance s = Overjoyed(t);
    // The two ramps overlap from 1 to 1.1 seconds, so the right hand starts to rise just before
    // the turn is finished. The spin then stays at 360, which faces the same way as 0.
    const float turned = glm::smoothstep(0.2f, 1.1f, t), settled = glm::smoothstep(1.f, 1.35f, t);
    s.spin = 360 * turned;
    s.left = s.right = {{0.45f, 0.84f, 0.08f}, {1, 0.1f, 0.2f}, {0, 1, 0.6f}, {0, -1, -0.5f}};
    s.right.wrist = Lerp(s.right.wrist, Vec3(0.36f, 1.1f, 0.12f), settled);
    s.right.fingers.y += settled;
    s.right.back.x -= settled;
    return s;
}

// A stamp of the foot and a shake of the head.
Stance Sulking(float t) {
    // The hop and the raised leg both end at 0.35 seconds, which makes the stamp land. The head
    // shake starts after it, at 0.4, swells, and dies away by 1.8.
    return {.hop = 0.025f * Pulse(t, 0.1f, 0.35f),
            .body = {3, 0, 0},
            .head = {4, 18 * Swing(t, 0.5f) * Pulse(t, 0.4f, 1.8f), 0},
            .breath = 2 * Swing(t, 1.3f),
            .rightLeg = 22 * Pulse(t, 0.05f, 0.35f),
            .mood = Mood::Cross,
            .eyesOpen = 0.62f};
}

Stance ScorningRing(float t) {
    Stance s = Sulking(t);
    s.right = RING_UP;
    s.right.wrist += Vec3(0.1f, -0.04f, 0);
    s.right.fingers.x += 0.3f * Swing(t, 0.25f) * Pulse(t, 0.4f, 1.4f);
    s.left = ON_HIP;
    s.head.y -= 22 * glm::smoothstep(1.7f, 2.f, t);
    return s;
}

Stance ScorningNecklace(float t) {
    Stance s = Sulking(t);
    s.right = FOLDED_OVER;
    s.left = FOLDED_UNDER;
    s.head += Vec3(-12, 28, 0) * glm::smoothstep(1.7f, 2.f, t);
    return s;
}

using Motion = Stance (*)(float time);

// A motion is a plain function of time that keeps nothing between calls, so a clip can be sampled
// at any moment and in any order.
Asset<AnimationClip> Clip(std::string name, Motion motion, float seconds, Loop loop = Loop::No) {
    return MakeClip(std::move(name), seconds, loop,
                    [motion](Pose& pose, float time) { motion(time).WriteTo(pose); });
}

Asset<AnimatorController> Controller() {
    const auto idle = [](const char* name, Motion motion) {
        return Clip(name, motion, IDLE_SECONDS, Loop::Yes);
    };
    const auto reaction = [](const char* name, Motion motion) {
        return Clip(name, motion, REACTION_SECONDS);
    };

    auto controller = MakeAsset<AnimatorController>();
    controller->AddBlend("Idle", "IdleBlend",
                         {idle("hopeful", Hopeful), idle("looking_around", LookingAround),
                          idle("humming", Humming), idle("daydreaming", Daydreaming)},
                         FADE_SECONDS);
    // A state added from a clip goes by the clip's name, which is what triggers refer to. The
    // greeting plays once and moves on to Idle, while the walk loops.
    controller->AddState(Clip("hi", Greeting, GREETING_SECONDS), FADE_SECONDS).next = "Idle";
    controller->AddState(Clip("walk", Walking, STRIDE_SECONDS, Loop::Yes), QUICK_FADE_SECONDS);
    controller->AddBlend("AcceptBehavior", "AcceptBlend",
                         {reaction("clapping", Clapping), reaction("cheering", Cheering)}, FADE_SECONDS);
    for (const Asset<AnimationClip>& clip :
         {reaction("show_ring_01", ShowingRing), reaction("show_ring_02", AdmiringRing),
          reaction("show_necklace_01", ShowingNecklace), reaction("show_necklace_02", Twirling),
          reaction("angry_ring_01", ScorningRing), reaction("angry_necklace_01", ScorningNecklace)})
        controller->AddState(clip, FADE_SECONDS);
    return controller;
}

// She looks the jewel over while the show picks its variant.
Stance Considering(float t) {
    Stance s = Standing(t);
    // The clip lasts 1 second, half of this swing, so the head tilts one way only and is back by
    // the end.
    s.head += Vec3(10, 0, 6 * Swing(t, 2));
    s.left = s.right = CLASPED;
    return s;
}

Stance Stamping(float t) {
    // Restarting Sulking every 2 seconds gives three stamps in the 6 second reaction. Its head
    // shake is over by 1.8, so the restart does not cut it off.
    Stance s = Sulking(Repeat(t, 2));
    s.left = FOLDED_OVER;
    s.right = FOLDED_UNDER;
    return s;
}

// He bows low and holds the ring out to her.
Stance Proposing(float t) {
    // One ramp drives the whole bow, so everything settles together at 0.8 seconds. The head tips
    // back by 14 as the body leans by 18, which keeps his face up.
    const float down = glm::smoothstep(0.f, 0.8f, t);
    Stance s = Standing(t);
    s.hop = -0.1f * down;
    s.body = Vec3(18, 0, 0) * down;
    s.head = {-14 * down, 0, 0};
    s.leftLeg = 30 * down;
    s.rightLeg = -12 * down;
    s.right = {{0.12f, 0.86f, 0.36f}, {0, 0.3f, 1}, {0, 1, 0}, {0.4f, -1, 0}, 1.2f};
    s.left = ON_HIP;
    return s;
}

// She gasps, then claps.
Stance Accepting(float t) {
    // The clapping gets its own clock, which starts from 0 at 1.2 seconds, so its first jump comes
    // at 1.3.
    Stance s = t < 1.2f ? Standing(t) : Clapping(t - 1.2f);
    if (t < 1.2f) {
        s.left = s.right = AT_CHEEK;
        s.mood = Mood::Delighted;
        s.hop = 0.03f * Pulse(t, 0.6f, 0.9f);
    }
    return s;
}

Stance Refusing(float t) {
    Stance s = Sulking(t);
    s.body.y = -25 * glm::smoothstep(0.4f, 1.f, t);
    s.left = FOLDED_OVER;
    s.right = FOLDED_UNDER;
    return s;
}

// His ring is turned down: he lets his arm fall and hangs his head.
Stance Downcast(float t) {
    Stance s = Proposing(t);
    const float slump = glm::smoothstep(1.4f, 2.2f, t);
    // He stays bowed, since hop, body and legs are kept from Proposing; the head and the right arm
    // do the slumping. A mood has no in-between, so it switches halfway, at 1.8 seconds.
    s.head.x += 20 * slump;
    s.mood = slump > 0.5f ? Mood::Cross : Mood::Content;
    s.right.wrist = Lerp(s.right.wrist, Reach{}.wrist, slump);
    s.right.fingers = Lerp(s.right.fingers, Reach{}.fingers, slump);
    return s;
}

Stance Kissing(float t) {
    Stance s = Standing(t);
    const float lean = glm::smoothstep(0.f, 1.f, t);
    s.body = {10 * lean, 0, 0};
    s.head = {8 * lean, 0, 0};
    s.hop = 0.04f * lean;
    s.eyesOpen = 1 - 0.9f * lean;
    s.mood = Mood::Delighted;
    s.left = s.right = CLASPED;
    return s;
}

// Over ShowRingMotion's whole run.
constexpr float SHOWCASE_SECONDS = 4;

Stance ShowcaseSuccess(float t) { return t < 1.2f ? AdmiringRing(t) : ShowingRing(t); }

// Holding time at 3 seconds freezes the pose, breath included, once the shake and the turn of the
// head are over.
Stance ShowcaseFail(float t) { return ScorningRing(std::min(t, 3.f)); }

// The three variants of each mood, for each kind of jewel. A ring is shown off, a necklace or earrings
// twirled.
Asset<AnimatorController> HandOverController() {
    // Rows are the kind of jewel and columns the variant, and both must be from 0 to 2. For
    // example, a loss with type 1 and variant 2 gives Stamping. The tables are static so that the
    // lambda can read them without a capture.
    static constexpr Motion WINS[3][3] = {{ShowingRing, AdmiringRing, Cheering},
                                          {ShowingNecklace, Twirling, Clapping},
                                          {Twirling, Cheering, Clapping}};
    static constexpr Motion LOSSES[3][3] = {{ScorningRing, Sulking, Stamping},
                                            {ScorningNecklace, Sulking, Stamping},
                                            {ScorningNecklace, Stamping, Sulking}};
    return stage::HandOverController(
        Clip("wait", Hopeful, IDLE_SECONDS, Loop::Yes), [](int type, bool win, int variant, bool reacting) {
            if (!reacting) return Clip("considering", Considering, 1);
            return Clip("reaction", (win ? WINS : LOSSES)[type][variant], HAND_OVER_REACTION_SECONDS);
        });
}

// The two of a proposal, to the same triggers: the boy proposes, or hangs his head, and she says yes, or
// turns away; then both kiss.
Asset<AnimatorController> PairController(bool proposing) {
    auto controller = MakeAsset<AnimatorController>();
    controller->AddState(Clip("stand", Hopeful, IDLE_SECONDS, Loop::Yes));
    // These serve as clip names and as trigger targets, so the two uses have to agree. Both
    // controllers give yes 4 seconds and no 3.5, which keeps the couple in step.
    const std::string yes = proposing ? "propose" : "accept", no = proposing ? "downcast" : "refuse";
    controller->AddState(proposing ? Clip(yes, Proposing, 4) : Clip(yes, Accepting, 4), FADE_SECONDS);
    controller->AddState(proposing ? Clip(no, Downcast, 3.5f) : Clip(no, Refusing, 3.5f), FADE_SECONDS);
    controller->AddState(Clip("kiss", Kissing, 7), FADE_SECONDS);
    controller->AddTrigger("ProposalSuccess", yes);
    controller->AddTrigger("ProposalFailed", no);
    controller->AddTrigger("Kiss", "kiss");
    return controller;
}

Asset<AnimatorController> ShowcaseController() {
    auto controller = MakeAsset<AnimatorController>();
    controller->AddState(Clip("stand", Hopeful, IDLE_SECONDS, Loop::Yes));
    controller->AddState(Clip("success", ShowcaseSuccess, SHOWCASE_SECONDS)).timeParameter = "ShowRingMotion";
    controller->AddState(Clip("fail", ShowcaseFail, SHOWCASE_SECONDS)).timeParameter = "ShowRingMotion";
    controller->AddTrigger("Success", "success");
    controller->AddTrigger("Fail", "fail");
    return controller;
}

// Factories are handed over, not finished controllers, so nothing is built here. PairController
// takes an argument and needs a lambda for each role.
const Registration content([] {
    Assets::Add<AnimatorController>(std::string(CONTROLLER), Controller);
    Assets::Add<AnimatorController>(std::string(HAND_OVER_CONTROLLER), HandOverController);
    Assets::Add<AnimatorController>(std::string(PROPOSAL_CONTROLLER), [] { return PairController(true); });
    Assets::Add<AnimatorController>(std::string(ANSWER_CONTROLLER), [] { return PairController(false); });
    Assets::Add<AnimatorController>(std::string(SHOWCASE_CONTROLLER), ShowcaseController);
});

}  // namespace
}  // namespace bauble::people
