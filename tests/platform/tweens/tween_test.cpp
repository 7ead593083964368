/*
 * Steps tweens through simulated frames, sixty to the second, and checks the values, completions
 * and node they leave. A ramp from 0 to 10 on the fixture's node feeds value and ends, so half a
 * second of a one-second ramp reads as 5.
 */
#include "platform/tweens/tween.h"

#include "support/game_test.h"

namespace bauble {
namespace {

class TweenTest : public GameTest {
protected:
    Tween Ramp(float seconds) {
        return Tween::Value(node, 0, 10, seconds, [this](float now) { value = now; }).OnComplete([this] {
            ++ends;
        });
    }

    Ref<Node> node = Node::Create("node");
    float value = -1;
    int ends = 0;
};

TEST_F(TweenTest, RunsWhileItsNodeIsInactiveAndEndsWithIt) {
    node->SetActive(false);
    Ramp(0);
    RunFrames();
    EXPECT_EQ(value, 10);

    const Tween tween = Ramp(1).SetDelay(0.5f);
    Tween::DelayedCall(1.5f, [&] { ends += 10; });
    RunSeconds(1);
    EXPECT_NEAR(value, 5, 1e-3f);
    node->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(tween.IsRunning());
    // 1 from the first ramp and 10 from the delayed call, which belongs to no node; the ramp that
    // died with its node adds nothing.
    EXPECT_EQ(ends, 11);
}

TEST_F(TweenTest, APingPongCanBeHeldReversedAndDrivenByHand) {
    int passes = 0;
    const Tween tween = Ramp(1).PingPong();
    tween.OnPassEnd([&] {
        ++passes;
        tween.Hold();
    });
    RunSeconds(0.5f);
    // Going back at six times the speed, 5 reaches 0 in a twelfth of a second, well within 20
    // frames; Hold then keeps it there.
    tween.SetDirection(-6);
    RunFrames(20);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(passes, 1);

    tween.SetDirection(1).Release();
    RunSeconds(1);
    EXPECT_EQ(value, 10);
    tween.Advance(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenTest, CancelsWithOrWithoutItsCompletion) {
    Ramp(1).Cancel();
    EXPECT_FALSE(Tween::IsTweening(node));
    Ramp(1);
    Ramp(1);
    Tween::CancelAll(node, Tween::Completion::Run);
    RunSeconds(2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(value, -1);
}

TEST_F(TweenTest, PropertiesStartFromWhereTheNodeIsAfterTheDelay) {
    Tween::MoveLocal(node, {4, 0, 0}, 1).SetDelay(0.5f);
    Tween::RotateLocal(node, {0, 0, -60}, 2);
    RunFrames();
    node->SetLocalPosition({2, 0, 0});
    RunFrames(59);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(3, 0, 0), 1e-3f));
    // Half of -60 degrees is -30, which reads back as 330.
    EXPECT_NEAR(node->LocalEulerAngles().z, 330, 0.01f);
}

}  // namespace
}  // namespace bauble
