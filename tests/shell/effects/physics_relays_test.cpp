// The relays that need the physics: the drag over surfaces and the trigger relay.
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "shell/effects/common_collider_trigger.h"
#include "shell/effects/drag_motion.h"
#include "support/pointer.h"

namespace bauble {

using testing::ElementsAre;

namespace {

// Gives the tests a camera and a floor to aim at, so that they can name points on the floor in
// world units and press them as screen positions.
class PhysicsRelaysTest : public PointerTest {
protected:
    PhysicsRelaysTest() {
        // Straight down onto a floor at y = 0 on the decoration layer.
        camera = Node::Create("Main Camera")->Add<Camera>();
        camera->node->tag = "MainCamera";
        camera->node->SetPosition({0, 1, 0});
        camera->node->SetEulerAngles({90, 0, 0});
        Ref<BoxCollider> floor = Node::Create("Floor")->Add<BoxCollider>();
        floor->node->layer = Layer::Decoration;
        // The box is 0.02 thick, so its centre lies 0.01 below zero to bring the top face to y =
        // 0. It reaches one unit from the middle on x and z.
        floor->node->SetPosition({0, -0.01f, 0});
        floor->size = {2, 0.02f, 2};
        RunFrames();
    }

    // Drops the depth and keeps the pixels.
    Vec2 OnScreen(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }

    Ref<Camera> camera;
};

TEST_F(PhysicsRelaysTest, ADragKeepsItsOffsetOnTheFloorAndTellsEachFrameNearTheTarget) {
    Ref<DragMotion> drag = Node::Create("Jewel")->Add<DragMotion>();
    drag->rayDetectLayerMask = {Layer::Decoration};
    drag->targetTransform = Node::Create("Spot");
    drag->targetTransform->SetPosition({0.2f, 0, 0.1f});
    int approaches = 0;
    drag->AddAppoachTargetEvent(drag, [&] { ++approaches; });
    RunFrames();

    // Pressed well beside the jewel, which follows at the same distance.
    const Vec2 start = OnScreen({0.1f, 0, 0.1f});
    Press(start);
    // The difference of the two projections is a step of 0.1 on the floor in pixels. It can be
    // added to any starting point because the camera looks straight down, which puts the whole
    // floor at one depth.
    MoveTo(start + OnScreen({0.1f, 0, 0}) - OnScreen({0, 0, 0}), 0.2f);
    EXPECT_THAT(drag->node->Position(), IsNear(Vec3(0.1f, 0, 0), 1e-3f));
    // The jewel is still about 0.14 away from the target, which is too far to be told.
    EXPECT_EQ(approaches, 0);
    MoveTo(start + OnScreen({0.2f, 0, 0.1f}) - OnScreen({0, 0, 0}), 0.2f);
    RunFrames(3);
    EXPECT_THAT(drag->node->Position(), IsNear(Vec3(0.2f, 0, 0.1f), 1e-3f));
    // The frame of arrival and the three at rest make four; the end of the move may add more.
    EXPECT_GE(approaches, 4);
    Release();

    // Once let go, or switched off, or unsubscribed, it is heard no more.
    const int heard = approaches;
    RunFrames(3);
    drag->RemoveAppoachTargetEvent(nullptr);
    drag->SetEnabled(false);
    Press(start);
    MoveTo(start + Vec2(60, 0), 0.1f);
    Release();
    EXPECT_EQ(approaches, heard);
    EXPECT_THAT(drag->node->Position(), IsNear(Vec3(0.2f, 0, 0.1f), 1e-3f));
    drag->SetEnabled(true);
    drag->RemoveAppoachTargetEvent(drag);
    // The jewel still lies on the target, so holding it would be told again if the listener had
    // not been removed by its owner.
    Press(OnScreen({0.2f, 0, 0.1f}));
    RunFrames(2);
    Release();
    EXPECT_EQ(approaches, heard);
}

TEST_F(PhysicsRelaysTest, ATriggerTellsOfWhatEntersStaysAndLeavesWithItsOwnNode) {
    Ref<SphereCollider> gate = Node::Create("Gate")->Add<SphereCollider>();
    gate->radius = 0.05f;
    gate->isTrigger = true;
    gate->node->SetPosition({0, 0.3f, 0});
    Ref<CommonColliderTrigger> relay = gate->node->Add<CommonColliderTrigger>();
    std::vector<std::string> heard;
    relay->ColliderTriggerEvent.Add(relay, [&](Ref<Node> own, int phase, Ref<Collider> other) {
        // The phases are 0 for entering, 1 for staying and 2 for leaving.
        heard.push_back(fmt::format("{} {} {}", own->name, phase, other ? other->node->name : "-"));
    });
    Ref<SphereCollider> ball = Node::Create("Ball")->Add<SphereCollider>();
    ball->radius = 0.01f;
    ball->node->SetPosition({0.5f, 0.3f, 0});
    RunFrames();
    // The spheres touch while their centres are less than 0.05 + 0.01 = 0.06 apart, so the ball
    // enters at 0, is still inside at 0.01 and is out at 0.5. One frame at each place gives one
    // event, so the frame of entering does not also tell of a stay.
    for (float x : {0.f, 0.01f, 0.5f}) {
        ball->node->SetPosition({x, 0.3f, 0});
        RunFrames();
    }
    EXPECT_THAT(heard, ElementsAre("Gate 0 Ball", "Gate 1 Ball", "Gate 2 Ball"));
}

}  // namespace
}  // namespace bauble
