/*
 * Times the physics of a crowded tray without drawing. The walls and floor hold the loose pieces,
 * and a routine turns the arm whose blade pushes them. The nut, the saw and the ray form a second
 * group beside them, on a layer of its own.
 */
#include "bench.h"
#include "content/kit/shapes.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace bauble {
namespace {

// 40 pieces a centimetre across in a tray, kept moving by a kinematic arm, with a nut that a trigger cuts
// into and a ray each frame. Undrawn; the target is 1 ms.
void PhysicsFrame(benchmark::State& state) {
    constexpr int PIECES = 40;
    const Ref<BoxCollider> bench = Node::Create("Bench")->Add<BoxCollider>();
    bench->size = {0.4f, 0.02f, 0.4f};
    // Half the thickness below 0.5, which puts the tray's floor at y 0.5.
    bench->node->SetPosition({0, 0.49f, 0});
    for (int side = 0; side < 4; ++side) {
        const Ref<Node> wall = Node::Create("Wall");
        wall->SetLocalEulerAngles({0, 90.f * static_cast<float>(side), 0});
        // Forward follows the rotation set just before, so each wall lands on its own side, 0.2
        // from the middle.
        wall->SetPosition(wall->Forward() * 0.2f + Vec3(0, 0.525f, 0));
        wall->Add<BoxCollider>()->size = {0.4f, 0.05f, 0.01f};
    }

    const Ref<Node> arm = Node::Create("Arm");
    arm->SetPosition({0, 0.51f, 0});
    const Ref<BoxCollider> blade = Node::Create("Blade", arm)->Add<BoxCollider>();
    blade->size = {0.3f, 0.02f, 0.005f};
    // Moved by its parent's turning, not by the forces of the pieces it hits.
    blade->node->Add<Rigidbody>()->isKinematic = true;
    const Ref<Spinner> sweeper = arm->Add<Spinner>();
    // A full turn takes 120 frames.
    sweeper->degreesPerFrame = 3;
    sweeper->StartRoutine(sweeper->Spin());

    for (int i = 0; i < PIECES; ++i) {
        const Ref<Node> piece = Node::Create("Piece");
        const int row = i / 7;
        // Rows of seven, stacked upwards: piece 9 is in row 1, column 2, so x is -0.02, y 0.532
        // and z 0.05.
        piece->SetPosition({0.02f * static_cast<float>(i % 7 - 3), 0.52f + 0.012f * static_cast<float>(row),
                            0.05f + 0.01f * static_cast<float>(i % 3)});
        if (i % 2 == 0) {
            piece->Add<BoxCollider>()->size = Vec3(0.01f);
        } else {
            piece->Add<SphereCollider>()->radius = 0.005f;
        }
        piece->Add<Rigidbody>()->mass = 0.01f;
    }

    const Ref<MeshCollider> nut = Node::Create("Nut")->Add<MeshCollider>();
    nut->node->SetPosition({0, 0.6f, -0.1f});
    nut->node->layer = Layer::Cuttable;
    nut->SetMesh(kit::Torus(0.037f, 0.008f, 48, 16).ToMesh());
    const Ref<BoxCollider> saw = Node::Create("Saw")->Add<BoxCollider>();
    saw->node->SetPosition({0, 0.64f, -0.1f});
    saw->size = {0.1f, 0.01f, 0.001f};
    saw->isTrigger = true;

    class Looker : public Component {
        // Only the nut is on this layer, so the ray passes over the tray and the saw. Its result
        // is not used; the cost of the query is what counts.
        void Update() override { Physics::Raycast({{0, 1, -0.1f}, -UP}, 2, {Layer::Cuttable}); }
    };
    nut->node->Add<Looker>();
    MeasureFrames(state, Frame::Draw::No);
}
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bauble
