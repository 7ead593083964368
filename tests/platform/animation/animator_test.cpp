/*
 * Drives an Animator through its controller of states, transitions, parameters and clips, and
 * reads the outcome from one node, a hand two levels below the animated figure. Most clips just
 * place or shift that hand along x, so a single number tells which state plays, how far it has
 * come and how clips are mixed. Time moves either with the game's frames or directly through
 * Advance, which gives exact steps.
 */
#include "platform/animation/animator.h"

#include "platform/ui/canvas_group.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() { animator->controller = controller; }

    static Asset<AnimationClip> Hold(std::string name, float x, Loop loop = Loop::Yes) {
        return MakeClip(std::move(name), 1, loop,
                        [x](Pose& pose, float) { pose.Position("Hand", RIGHT * x); });
    }
    static Asset<AnimationClip> Travel(Loop loop) {
        return MakeClip("travel", 2, loop,
                        [](Pose& pose, float time) { pose.Move("Arm/Hand", RIGHT * time); });
    }
    float HandX() const { return hand->LocalPosition().x; }

    // Members are initialised from top to bottom: the hand and the animator both need the figure
    // to exist already.
    Ref<Node> figure = Node::Create("Figure");
    Ref<Node> hand = Node::Create("Hand", Node::Create("Arm", figure));
    Ref<Animator> animator = figure->Add<Animator>();
    Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
};

TEST_F(AnimatorTest, AClipPlaysOnceThenTheNextStateLetsGoOfWhatItMoved) {
    hand->SetLocalPosition(RIGHT * 10.f);
    controller->AddState(Travel(Loop::No)).next = "rest";
    controller->AddEmptyState("rest");
    RunSeconds(1);
    EXPECT_NEAR(HandX(), 11, 0.02f);
    EXPECT_EQ(animator->CurrentClip()->length, 2);
    RunSeconds(1.1f);
    EXPECT_EQ(animator->CurrentState(), "rest");
    // Travel shifts the hand from where it stood, 10 + 1 after one second. Once the 2-second clip
    // is over, the empty state gives the 10 back.
    EXPECT_EQ(HandX(), 10);

    hand->SetLocalPosition(RIGHT);
    RunFrames();
    EXPECT_EQ(HandX(), 1);
    EXPECT_FALSE(animator->Play("unknown"));
}

TEST_F(AnimatorTest, ATriggerWaitsForTheAnimatorAndItsConditionAndIsUsedOnce) {
    controller->AddState(Hold("idle", 0));
    controller->AddState(Hold("wave", 1, Loop::No)).next = "idle";
    // No state to start from is named, and both the trigger and Mood == 2 have to hold. The
    // trigger set while the animator is disabled stays pending until Mood fits.
    controller->transitions.push_back({.to = "wave", .trigger = "Wave", .conditions = {{"Mood", 2}}});
    animator->SetEnabled(false);
    animator->SetTrigger("Wave");
    RunFrames(2);
    animator->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(HandX(), 0);
    animator->SetInteger("Mood", 2);
    RunFrames();
    EXPECT_EQ(HandX(), 1);
    RunSeconds(1.2f);
    // Mood is still 2 here, so a trigger that was not used up would have sent the animator back to
    // wave.
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, AParameterIsTheControllersDefaultUntilSet) {
    controller->AddState(Hold("idle", 0));
    controller->AddState(Hold("cheer", 1));
    controller->transitions.push_back({.to = "cheer", .conditions = {{"Type", 0}}});
    // Without this default, Type would read 0, as the unknown Other does, and the transition to
    // cheer would fire at once.
    controller->defaults["Type"] = -1;
    RunFrames(2);
    EXPECT_EQ(animator->GetInteger("Type"), -1);
    EXPECT_EQ(animator->GetFloat("Other"), 0);
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetInteger("Type", 0);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "cheer");
}

TEST_F(AnimatorTest, BlendsAndFadesMixTheirClips) {
    controller->AddBlend("idle", "Blend", {Hold("a", 0), Hold("b", 4), Hold("c", 8)});
    controller->AddState(Hold("walk", 20), 1);
    // The clips sit at 0, 1 and 2 on the parameter: 1.25 lies a quarter of the way from b to c, 4
    // + 0.25 * 4 = 5. Values outside are held to the nearest end.
    for (auto [value, x] : {std::pair{1.25f, 5.f}, {-3.f, 0.f}, {9.f, 8.f}}) {
        animator->SetFloat("Blend", value);
        RunFrames();
        EXPECT_FLOAT_EQ(HandX(), x);
    }
    animator->Play("walk");
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(HandX(), 14);
    // Playing the state that is already fading in must not restart its one-second fade. Halfway it
    // was (8 + 20) / 2 = 14, and the second half brings it to 20.
    animator->Play("walk");
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(HandX(), 20);
}

TEST_F(AnimatorTest, TimeCanBeSetOrDrivenByAParameter) {
    AnimatorState& state = controller->AddState(Travel(Loop::No));
    animator->PlayInFixedTime("travel", 0.5f);
    // A step of zero length still applies the pose, so the start time can be checked without any
    // time passing.
    animator->Advance(0);
    EXPECT_FLOAT_EQ(HandX(), 0.5f);
    state.timeParameter = "Time";
    animator->SetFloat("Time", 0.75f);
    RunFrames(5);
    // The parameter is a share of the clip's length, 0.75 * 2 = 1.5, and the frames that pass do
    // not add to it.
    EXPECT_FLOAT_EQ(HandX(), 1.5f);
}

TEST_F(AnimatorTest, EventsComeOnceInEachRound) {
    std::string heard;
    Asset<AnimationClip> clip = Travel(Loop::Yes);
    clip->AddEvent(0, [&](Ref<Node>) { heard += "a"; });
    clip->AddEvent(1.5f, [&](Ref<Node>) { heard += "b"; });
    controller->AddState(clip);
    RunSeconds(4.2f);
    // Rounds start at 0, 2 and 4, with the later event at 1.5 and 3.5. An event at time 0 has to
    // come at the very start as well as at each wrap.
    EXPECT_EQ(heard, "ababa");
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnNodesAndStartsOverWhenShownAgain) {
    hand->Add<CanvasGroup>();
    Asset<AnimationClip> fade = MakeClip("fade", 1, Loop::No);
    fade->AddCurve("Hand", &Pose::GroupAlpha, Curve::Linear({{0, 1}, {1, 0}}));
    fade->AddCurve("Hand", &Pose::Turn, Curve::Linear({{0, 0}, {1, 90}}), UP);
    Ref<Node> copy = Instantiate(figure);
    // Only the copy gets the fading clip. The original's controller has no states, so its alpha
    // must stay 1.
    copy->Get<Animator>()->controller = MakeController(fade);
    RunSeconds(1.5f);
    EXPECT_EQ(copy->GetInChildren<CanvasGroup>()->alpha, 0);
    EXPECT_THAT(copy->Find("Arm/Hand")->Forward(), IsNear(RIGHT, 1e-4f));
    EXPECT_EQ(hand->Get<CanvasGroup>()->alpha, 1);

    copy->SetActive(false);
    copy->SetActive(true);
    RunFrames();
    EXPECT_GT(copy->GetInChildren<CanvasGroup>()->alpha, 0.9f);
}

}  // namespace
}  // namespace bauble
