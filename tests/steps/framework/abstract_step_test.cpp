/*
 * Checks what AbstractStep does with a workpiece and with its camera, and how an objective swaps
 * and centres its model. HandOverStep is a bare step for this: its SetTarget passes the workpiece
 * to OnTargetChanged, which moves it into the slot that GetTargetSlot gives, at once or over the
 * given time. Slot and time therefore have to be set before SetTarget.
 */
#include "steps/framework/abstract_step.h"

#include "platform/render/mesh_renderer.h"
#include "steps/framework/objectives.h"
#include "support/game_test.h"

namespace bauble {
namespace {

// A step that takes the workpiece into its slot over `handOverSeconds` and does nothing more.
class HandOverStep : public AbstractStep {
public:
    OptionalRef<Node> slot;
    float handOverSeconds = 0;
    Ref<Node> target;

    EStep StepType() const override { return EStep::Cut; }
    void SetTarget(Ref<Node> value) override {
        target = value;
        OnTargetChanged(value, handOverSeconds);
    }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    Routine StartStep() override { co_return; }

protected:
    Ref<Node> GetTargetSlot() const override { return slot; }
};

class AbstractStepTest : public GameTest {
protected:
    // Its position, turn and scale all differ from the slot's, so the checks cannot pass on a
    // workpiece that was never moved.
    Ref<Node> Workpiece() {
        Ref<Node> piece = Node::Create("Workpiece");
        piece->SetPosition({1, 2, 3});
        piece->SetEulerAngles({0, 90, 0});
        piece->SetLocalScale(Vec3(2));
        return piece;
    }
};

TEST_F(AbstractStepTest, TheWorkpieceGlidesIntoTheSlotOrStaysWhereItIsWithoutOne) {
    for (const float seconds : {0.f, 0.8f}) {
        SCOPED_TRACE(seconds);
        Ref<HandOverStep> step = Node::Create("Step")->Add<HandOverStep>();
        step->handOverSeconds = seconds;
        step->slot = Node::Create("Slot");
        step->slot->SetPosition({0, 0.5f, 0});
        step->slot->SetEulerAngles({0, 0, 30});
        const Ref<Node> piece = Workpiece();
        step->SetTarget(piece);
        if (seconds > 0) {
            // It keeps its world pose until the tween first moves it.
            EXPECT_THAT(piece->Position(), IsNear(Vec3(1, 2, 3), 1e-5f));
            RunFrames();
            // It starts about 3.5 units from the slot, at (1, 2, 3) against (0, 0.5, 0), so a
            // piece that jumped there at once would fail here.
            EXPECT_GT(glm::distance(piece->Position(), step->slot->Position()), 0.1f);
            RunSeconds(seconds);
        }
        // Without time, it is in the slot before any frame shows it where it was made.
        EXPECT_THAT(piece->LocalPosition(), IsNear(Vec3(0), 1e-5f));
        EXPECT_THAT(piece->LocalScale(), IsNear(Vec3(1), 1e-5f));
        EXPECT_LT(glm::angle(piece->Rotation() * glm::inverse(step->slot->Rotation())), 1e-3f);
    }

    // No slot is set, so GetTargetSlot gives an empty reference, and the piece must keep its
    // position and stay without a parent.
    Ref<HandOverStep> slotless = Node::Create("Step")->Add<HandOverStep>();
    const Ref<Node> piece = Workpiece();
    slotless->SetTarget(piece);
    RunFrames();
    EXPECT_FALSE(piece->Parent());
    EXPECT_THAT(piece->Position(), IsNear(Vec3(1, 2, 3), 1e-5f));
}

TEST_F(AbstractStepTest, AStepMakesItsCameraLiveWhenItStarts) {
    const Ref<Node> root = Node::Create("Step");
    // Inactive while it is put together, so the step starts only after its virtualCamera is set;
    // until then the other camera is live.
    root->SetActive(false);
    Ref<HandOverStep> step = root->Add<HandOverStep>();
    Ref<VirtualCamera> other = Node::Create("Other")->Add<VirtualCamera>();
    step->virtualCamera = Node::Create("Camera", root)->Add<VirtualCamera>();
    RunFrames();
    EXPECT_TRUE(other->IsLive());
    root->SetActive(true);
    RunFrames();
    EXPECT_TRUE(step->virtualCamera->IsLive());
}

TEST_F(AbstractStepTest, AModelTakesThePlaceOfTheLastAndANutCentresItsMeshOnItsAxis) {
    Ref<Node> root = Node::Create("Nut");
    root->SetActive(false);
    Ref<MeshRenderer> renderer = Node::Create("First", root)->Add<MeshRenderer>();
    renderer->mesh =
        MakeAsset<Mesh>(MeshData{.vertices = {{0, 0, 1}, {1, 0, 3}, {0, 1, 2}}, .submeshes = {{0, 1, 2}}});
    renderer->materials.push_back(MakeAsset<Material>());
    const Asset<Mesh> shared = renderer->mesh;
    Ref<NutObjective> nut = root->Add<NutObjective>();
    nut->model = renderer->node;
    root->SetActive(true);

    // The vertices' z runs from 1 to 3, so the centre is 2 and vertex 1 goes from 3 to 1. A second
    // call finds the centre at 0 and must shift nothing.
    nut->CenterAxis();
    EXPECT_FLOAT_EQ(nut->GetMesh()->GetBounds().Center().z, 0);
    EXPECT_FLOAT_EQ(nut->GetMesh()->Data().vertices[1].z, 1);
    nut->CenterAxis();
    EXPECT_FLOAT_EQ(nut->GetMesh()->Data().vertices[1].z, 1);
    // The workpiece works on a copy of its own.
    EXPECT_FLOAT_EQ(shared->Data().vertices[1].z, 3);

    // Held to see the old model go: the reference turns false once its node is destroyed.
    const Ref<Node> first = nut->Model();
    const Ref<Node> second = Node::Create("Second");
    second->SetPosition({4, 4, 4});
    second->SetLocalScale(Vec3(3));
    nut->SetModel(second);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->Parent() == root);
    EXPECT_THAT(second->LocalPosition(), IsNear(Vec3(0), 1e-5f));
}

}  // namespace
}  // namespace bauble
