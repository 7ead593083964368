/*
 * Effect components are put on a bare node, given their settings and run for a counted time, and
 * the node's transform is then compared with values worked out by hand. Time passes only through
 * RunFrames and RunSeconds, at sixty frames a second except where a test sets frameSeconds, so a
 * stage of 0.1 s is six frames. The fixture's node is shared by its helper and the tests, and
 * ScaleAndSwingTest puts a new one in its place for each effect it makes.
 */
#include "platform/tweens/tween.h"
#include "shell/effects/auto_rotate.h"
#include "shell/effects/breath_scale.h"
#include "shell/effects/light_sweep.h"
#include "shell/effects/obj_scale_effect.h"
#include "shell/effects/scale_and_swing_effect.h"
#include "shell/effects/sculpture_move.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class MotionEffectsTest : public GameTest {
protected:
    // The node's x scale after each of so many frames.
    std::vector<float> ScaleOver(int frames) {
        // Entry i is read after i + 1 frames, so scales[59] is the scale after the 60th.
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            scales.push_back(node->LocalScale().x);
        }
        return scales;
    }

    Ref<Node> node = Node::Create("Effect");
};

TEST_F(MotionEffectsTest, AutoRotateTurnsAboutEachChosenAxis) {
    Ref<AutoRotate> rotate = node->Add<AutoRotate>();
    rotate->speed = 90;
    rotate->m_Rotate_Y = true;
    RunSeconds(1);
    EXPECT_THAT(node->LocalEulerAngles(), IsNear(Vec3(0, 90, 0), 0.01f));

    // Only the rotation is reset. Y stays chosen, so the next frame turns about all three axes, by
    // 90 / 60 = 1.5 degrees each.
    node->SetLocalRotation({});
    rotate->m_Rotate_X = rotate->m_Rotate_Z = true;
    RunFrames();
    const float step = 90.f / 60;
    // The order of the factors matters, since rotations about different axes do not commute. Two
    // equal unit quaternions have a dot product of 1.
    const Quat expected = Euler(step, 0, 0) * Euler(0, step, 0) * Euler(0, 0, step);
    EXPECT_NEAR(glm::dot(node->LocalRotation(), expected), 1, 1e-6f);
}

TEST_F(MotionEffectsTest, BreathScaleSwellsFromOneWhileEnabled) {
    // The scale of 3 must be replaced as soon as the component is added, before a frame has run.
    node->SetLocalScale(Vec3(3));
    Ref<BreathScale> breath = node->Add<BreathScale>();
    EXPECT_EQ(node->LocalScale(), ONE);
    RunSeconds(0.8f);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(1.1f), 1e-5f));
    // The swell takes 0.8 s and so does the way back, so 1.2 s is halfway down from 1.1 to 1.
    RunSeconds(0.4f);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(1.05f), 1e-5f));
    RunSeconds(0.4f);
    EXPECT_THAT(node->LocalScale(), IsNear(ONE, 1e-5f));

    breath->SetEnabled(false);
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST_F(MotionEffectsTest, ObjScaleEffectPulsesThroughItsStagesThenCountsDownAgain) {
    // Starting from 2 shows that the settings are factors of the node's own scale: the largest is
    // 2 * 2 = 4, the smallest 2 * 0.5 = 1 and the second swelling 2 * 1.5 = 3.
    node->SetLocalScale(Vec3(2));
    Ref<ObjScaleEffect> effect = node->Add<ObjScaleEffect>();
    effect->scaleEffectType = ObjScaleEffect::ScaleEffectType::transform;
    effect->CyclingTime = 1;
    effect->maxScale = 2;
    effect->minScale = 0.5f;
    effect->theSecondScale = true;
    effect->bulingScale = 1.5f;
    effect->toMaxStateTime = effect->toMinStateTime = effect->toOriginalStateTime =
        effect->tobulingStateTime = effect->toSecondOriginalStateTime = 0.1f;

    const std::vector<float> scales = ScaleOver(160);
    // The countdown runs out just after the 60th frame; each stage of six frames starts as the one before
    // ends.
    EXPECT_EQ(scales[59], 2);
    EXPECT_EQ(scales[65], 4);
    EXPECT_EQ(scales[71], 1);
    EXPECT_EQ(scales[77], 2);
    EXPECT_EQ(scales[83], 3);
    EXPECT_EQ(scales[89], 2);
    // The last stage ends at index 89. A new countdown of 60 frames then holds the scale through
    // index 149, and index 150 is the first frame of the next pulse.
    EXPECT_EQ(scales[149], 2);
    EXPECT_GT(scales[150], 2);
}

TEST_F(MotionEffectsTest, ObjScaleEffectWithoutACountdownPulsesOnTheFirstFrame) {
    Ref<ObjScaleEffect> effect = node->Add<ObjScaleEffect>();
    effect->maxScale = 3;
    effect->minScale = 1;
    const std::vector<float> scales = ScaleOver(6);
    // Every stage takes a frame, and the next pulse begins in the frame after the last.
    EXPECT_EQ(scales, std::vector<float>({3, 1, 1, 3, 1, 1}));
}

class ScaleAndSwingTest : public MotionEffectsTest {
protected:
    // Replaces the fixture's node, so a test that calls this in a loop starts from an unscaled,
    // unturned node. The turnTime of 100 keeps a second cycle out of a short run; a test that
    // wants one lowers it on the returned effect.
    Ref<ScaleAndSwingEffect> Effect(ScaleAndSwingEffect::axialDirection axis, bool swing) {
        node = Node::Create("Effect");
        Ref<ScaleAndSwingEffect> effect = node->Add<ScaleAndSwingEffect>();
        effect->MaxScale = 2;
        effect->toMaxScaleTime = effect->backOriginalScaleTime = 0.2f;
        effect->SwingEffect = swing;
        effect->m_axialDirection = axis;
        effect->MaxSwingAngle = 20;
        effect->MaxSwingTime = 0.2f;
        effect->turnTime = 100;
        return effect;
    }
};

TEST_F(ScaleAndSwingTest, WithoutTheSwingItOnlyScalesAndTheFirstCycleDoesNotHoldBackTheSecond) {
    Effect(ScaleAndSwingEffect::axialDirection::Z, false)->turnTime = 0.3f;
    RunSeconds(0.2f);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(2), 1e-5f));
    // The cycle of the start ends at 0.4 s, but the countdown started the next at 0.3 s.
    RunSeconds(0.25f);
    EXPECT_TRUE(Tween::IsTweening(node));
    EXPECT_EQ(node->LocalEulerAngles(), Vec3());
}

TEST_F(ScaleAndSwingTest, TheSwingRocksTwiceAboutItsAxisAndSettles) {
    // The number serves both as the enum's value and as the index into the Euler angles, so the
    // enum must keep the order X, Y, Z from 0.
    for (const int axis : {0, 1, 2}) {
        SCOPED_TRACE(axis);
        Effect(static_cast<ScaleAndSwingEffect::axialDirection>(axis), true);
        float most = 0, least = 0, largest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            // Brings the angle to the signed range around zero, so that a swing to 340 degrees
            // counts as -20.
            const float angle = DeltaAngle(0, node->LocalEulerAngles()[axis]);
            most = std::max(most, angle);
            least = std::min(least, angle);
            largest = std::max(largest, node->LocalScale().x);
        }
        EXPECT_NEAR(most, 20, 1e-3f);
        EXPECT_NEAR(least, -20, 1e-3f);
        EXPECT_NEAR(largest, 2, 1e-5f);
        EXPECT_THAT(node->LocalEulerAngles(), IsNear(Vec3(), 1e-3f));
        EXPECT_EQ(node->LocalScale(), ONE);
    }
}

TEST_F(MotionEffectsTest, LightSweepRunsAlongItsAxisThenRests) {
    node->SetLocalPosition({5, 9, 5});
    Ref<LightSweep> sweep = node->Add<LightSweep>();
    sweep->rotateAixs = LightSweep::m_RotateAixs::y;
    sweep->endPos = 2;
    sweep->turnTime = 1;
    sweep->idleTime = 0.5f;
    RunSeconds(1);
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 9, 5));

    sweep->PlayAnim = true;
    // An even pace would already be at 2 / 60 = 0.033 after one frame. Being within 0.01 of the
    // start, yet at exactly half the way after 30 frames, means the sweep is eased.
    RunFrames();
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(5, 0, 5), 0.01f));
    RunFrames(29);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(5, 1, 5), 1e-4f));
    RunFrames(30);
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 2, 5));
    RunSeconds(0.45f);
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 2, 5));
    // Now 0.55 s have passed since the sweep ended, more than the idle time of 0.5 s, so the next
    // one has just set off from 0.
    RunSeconds(0.1f);
    EXPECT_LT(node->LocalPosition().y, 0.1f);
}

TEST_F(MotionEffectsTest, SculptureMoveSlidesToAndFroAndKeepsItsWayWhenStopped) {
    // One frame moves the node by speed * 0.1 = 0.1.
    frameSeconds = 0.1f;
    Ref<Node> parent = Node::Create("Turned");
    parent->SetEulerAngles({0, 90, 0});
    node->SetParent(parent, Keep::Local);
    Ref<SculptureMove> move = node->Add<SculptureMove>();
    move->movePos = 0.25f;
    move->speed = 1;
    move->isPlay = true;
    RunFrames(2);
    EXPECT_NEAR(node->LocalPosition().x, -0.2f, 1e-5f);
    // The node goes on to -0.3, past the limit of 0.25, turns, and is back at -0.2 after the
    // fourth frame.
    RunFrames(2);
    EXPECT_NEAR(node->LocalPosition().x, -0.2f, 1e-5f);

    move->isPlay = false;
    RunFrames(5);
    EXPECT_NEAR(node->LocalPosition().x, -0.2f, 1e-5f);
    move->isPlay = true;
    RunFrames();
    // It goes on towards zero, the direction it had when it was stopped, and not outwards again.
    EXPECT_NEAR(node->LocalPosition().x, -0.1f, 1e-5f);
    // The slide is along the parent's axes: with the parent turned by 90 degrees about Y, -0.1 on
    // the local x is 0.1 on the world's z.
    EXPECT_NEAR(node->Position().z, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace bauble
