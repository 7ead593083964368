/*
 * Checks how virtual cameras drive the main camera: the one enabled last on an active node is
 * live, and the main camera takes its position, turn and field of view, either at once or over a
 * blend. The tests place virtual cameras, run frames and read the main camera's node.
 * CameraRig::Live() answers at once, but the main camera moves only when a frame runs, so a pose
 * is checked after RunFrames or RunSeconds.
 */
#include "platform/render/virtual_camera.h"

#include "platform/render/camera.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class VirtualCameraTest : public GameTest {
protected:
    VirtualCameraTest() {
        main->node->tag = "MainCamera";
        // The blend test counts on this start: halfway from 40 to its camera's 20 it expects 30.
        main->fieldOfView = 40;
    }

    // With the default of 0 seconds the switch is a cut. The pose and the blend time are set after
    // the component is added, which is early enough because no frame runs in between.
    Ref<VirtualCamera> Place(std::string name, Vec3 position, float blendSeconds = 0) {
        Ref<VirtualCamera> camera = Node::Create(std::move(name))->Add<VirtualCamera>();
        camera->node->SetPosition(position);
        camera->blendSeconds = blendSeconds;
        return camera;
    }

    Ref<Camera> main = Node::Create("Main Camera")->Add<Camera>();
};

TEST_F(VirtualCameraTest, TheLatestEnabledOnAnActiveNodeIsLive) {
    Ref<VirtualCamera> first = Place("First", {1, 0, 0});
    Ref<VirtualCamera> second = Place("Second", {2, 0, 0});
    // Enabling again counts as the latest, so the first camera wins although the second was added
    // after it.
    first->SetEnabled(false);
    first->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(CameraRig::Live(), first);
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(1, 0, 0), 1e-6f));

    first->node->SetActive(false);
    EXPECT_EQ(CameraRig::Live(), second);
    first->node->SetActive(true);
    second->SetEnabled(false);
    // Switching it off and on makes the second camera the latest, whatever place the first one
    // took on its return.
    second->SetEnabled(true);
    EXPECT_TRUE(second->IsLive());
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(2, 0, 0), 1e-6f));

    // From the call on, a camera about to be destroyed counts no more.
    second->node->Destroy();
    EXPECT_EQ(CameraRig::Live(), first);
    // No frame has run since the first camera became live again, so the main camera is still at 2
    // and, with no live camera left, stays there.
    first->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(CameraRig::Live());
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(2, 0, 0), 1e-6f));

    // With nothing live, the main camera can be moved by others and isn't pulled back.
    main->node->SetPosition({5, 0, 0});
    RunFrames(3);
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(5, 0, 0), 1e-6f));
}

// The parameter is the number of frames in a second.
class VirtualCameraBlendTest : public VirtualCameraTest, public testing::WithParamInterface<int> {};

TEST_P(VirtualCameraBlendTest, ArrivesAfterTheBlendTimeAndThenFollows) {
    frameSeconds = 1.f / static_cast<float>(GetParam());
    // The frames in the half second of the blend: 10 at a rate of 20, 72 at 144. Rates should
    // divide by 4, because the test runs this count as two halves. At 30 it would be 15 frames, of
    // which 7 + 6 + 1 = 14 are run, and the blend wouldn't have ended.
    const int frames = GetParam() / 2;
    Ref<VirtualCamera> camera = Place("Close up", {0, 1, 2}, 0.5f);
    camera->node->SetEulerAngles({30, 90, 0});
    camera->fieldOfView = 20;
    camera->blendEase = Ease::Linear;

    // The frame that makes the switch shows no progress yet, so the main camera is still at its
    // start.
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(), 1e-6f));
    RunFrames(frames / 2);
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 0.5f, 1), 1e-4f));
    EXPECT_NEAR(main->fieldOfView, 30, 1e-3f);
    // One frame short of the end: at a rate of 20 that is frame 9 of 10.
    RunFrames(frames / 2 - 1);
    EXPECT_TRUE(CameraRig::IsBlending());
    EXPECT_GT(glm::distance(main->node->Position(), camera->node->Position()), 1e-4f);

    RunFrames();
    EXPECT_FALSE(CameraRig::IsBlending());
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 1, 2), 1e-6f));
    EXPECT_THAT(main->node->EulerAngles(), IsNear(Vec3(30, 90, 0), 1e-3f));
    EXPECT_EQ(main->fieldOfView, 20);

    // After its arrival the main camera follows a jump within one frame, with no new blend.
    camera->node->SetPosition({0, 3, 0});
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 3, 0), 1e-6f));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, VirtualCameraBlendTest, testing::Values(20, 144));

TEST_F(VirtualCameraTest, ACameraThatGoesLiveMidwayBlendsOnFromWhereTheMainCameraIs) {
    Place("Far", {0, 0, 10}, 1);
    RunFrames(30);
    const Vec3 midway = main->node->Position();
    // Makes sure that the first blend is well under way, or starting on from here couldn't be told
    // from starting at the origin.
    ASSERT_GT(midway.z, 1);

    Ref<VirtualCamera> near = Place("Near", {0, 2, 0}, 1);
    RunFrames();
    // The new blend begins at the point reached, so its first frame neither jumps to the far
    // camera nor back to the start.
    EXPECT_THAT(main->node->Position(), IsNear(midway, 1e-6f));
    EXPECT_TRUE(near->IsLive());
    RunSeconds(1);
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 2, 0), 1e-6f));
}

TEST_F(VirtualCameraTest, FacesItsLookAtTargetWhereverEitherGoes) {
    Ref<VirtualCamera> camera = Place("Watcher", {0, 1, -2});
    Ref<Node> target = Node::Create("Target");
    camera->lookAt = target;
    RunFrames();
    EXPECT_THAT(main->node->Forward(), IsNear(Normalized(Vec3(0, -1, 2)), 1e-5f));

    // The target is now level with the camera and 3 to its right, so the view is exactly RIGHT.
    target->SetPosition({3, 1, -2});
    RunFrames();
    EXPECT_THAT(main->node->Forward(), IsNear(RIGHT, 1e-5f));
    EXPECT_THAT(main->node->Up(), IsNear(UP, 1e-5f));

    // Standing on the target, it keeps the way it faced.
    camera->node->SetPosition(target->Position());
    RunFrames();
    EXPECT_THAT(main->node->Forward(), IsNear(RIGHT, 1e-5f));
}

TEST_F(VirtualCameraTest, OrbitsItsTargetByTheHeadingBiasInTheTargetsHeading) {
    Ref<VirtualCamera> camera = Place("Orbiting", {});
    Ref<OrbitalFollow> orbit = camera->node->Add<OrbitalFollow>();
    Ref<Node> target = Node::Create("Target");
    target->SetPosition({1, 0, 1});
    orbit->follow = target;
    orbit->followOffset = {0, 1, -3};
    camera->lookAt = target;

    // Heading and bias add up, so 45 and 45 give the same place as 90 alone. Turned by 90 degrees,
    // the offset (0, 1, -3) becomes (-3, 1, 0), and with the target at (1, 0, 1) that makes (-2,
    // 1, 1).
    const struct {
        float targetHeading, bias;
        Vec3 expected;
    } cases[] = {{0, 0, {1, 1, -2}}, {0, 90, {-2, 1, 1}}, {90, 0, {-2, 1, 1}}, {45, 45, {-2, 1, 1}}};
    for (const auto& each : cases) {
        target->SetEulerAngles({0, each.targetHeading, 0});
        orbit->headingBias = each.bias;
        RunFrames();
        EXPECT_THAT(main->node->Position(), IsNear(each.expected, 1e-5f))
            << each.targetHeading << " " << each.bias;
        EXPECT_THAT(main->node->Forward(), IsNear(Normalized(target->Position() - each.expected), 1e-5f));
    }
    // A target that looks straight up has no heading of its own.
    target->SetEulerAngles({-90, 0, 0});
    // The place expected is that of heading 0, so the 45 degrees of the last case aren't carried
    // over.
    orbit->headingBias = 0;
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(1, 1, -2), 1e-4f));
}

TEST_F(VirtualCameraTest, WithoutCustomBlendsASwitchTakesTheDefaultBlendItBeganWith) {
    CameraRig::SetDefaultBlend({.seconds = 0.5f, .ease = Ease::Linear});
    Ref<VirtualCamera> custom = Place("Custom", {0, 0, 10}, 0);
    // Custom blends are in use, so the camera's own 0 seconds win over the default half second and
    // it cuts.
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 0, 10), 1e-6f));

    CameraRig::UseCustomBlends(false);
    Place("Default", {0, 0, 20}, 0);
    RunSeconds(0.25f);
    // Halfway from 10 to 20. The tolerance is wide because the first frame of a switch makes no
    // progress.
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 0, 15), 0.5f));
    // The running blend keeps the half second it began with, although the camera's own time is 0
    // and would mean a cut.
    CameraRig::UseCustomBlends(true);
    EXPECT_TRUE(CameraRig::IsBlending());
    RunSeconds(0.3f);
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 0, 20), 1e-6f));

    // Back to the first camera, now with its own cut.
    custom->SetEnabled(false);
    custom->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(main->node->Position(), IsNear(Vec3(0, 0, 10), 1e-6f));

    // The rig's settings aren't held by a node, so they are reset here: custom blends on and a
    // default of one second.
    CameraRig::Reset();
    EXPECT_TRUE(CameraRig::UsesCustomBlends());
    EXPECT_EQ(CameraRig::DefaultBlend().seconds, 1);
}

}  // namespace
}  // namespace bauble
