/*
 * Builds small scenes of colliders and rigid bodies and checks what rays, overlaps, closest
 * points, touches and falling bodies report. Solid places a node and gives it one component, Ring
 * makes the mesh that most mesh tests share, and a Witness on a collider's node turns callbacks
 * into short lines such as "enter Nut" that are compared as a list. Ray queries are expected to
 * see a moved, relayered or disabled collider at once, while touches and motion are checked after
 * frames have run. Sizes are a few hundredths of a unit, so the tolerances are small fractions of
 * that.
 */
#include "platform/physics/physics.h"

#include "platform/physics/rigidbody.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A nut: a tube about z, its faces pointing out of the metal, and u running round it.
Asset<Mesh> Ring(float outer, float inner, float width, int segments = 24) {
    MeshData data;
    std::vector<uint32_t> triangles;
    // Adds one flat face with four vertices of its own, so neighbouring faces share positions but
    // no indices. Corners come in pairs: 0 and 1 at one step of the circle with u = 0, 2 and 3 at
    // the next step with u = 1.
    const auto quad = [&](std::array<Vec3, 4> corners, Vec3 out) {
        const auto first = static_cast<uint32_t>(data.vertices.size());
        for (int k = 0; k < 4; ++k) {
            data.vertices.push_back(corners[k]);
            data.uv.push_back({k < 2 ? 0.f : 1.f, k % 2 == 0 ? 0.f : 1.f});
        }
        for (std::array<uint32_t, 3> triangle : {std::array<uint32_t, 3>{0, 1, 2}, {2, 1, 3}}) {
            const Vec3 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
            // The cross product gives the side that the triangle faces. If that is against out,
            // swapping two corners turns it round, so callers may list corners without caring
            // about winding.
            if (glm::dot(glm::cross(b - a, c - a), out) < 0) std::swap(triangle[1], triangle[2]);
            for (uint32_t corner : triangle) triangles.push_back(first + corner);
        }
    };
    for (int i = 0; i < segments; ++i) {
        const auto at = [&](int step, float radius, float z) {
            const float angle = 2 * PI * static_cast<float>(step) / static_cast<float>(segments);
            return Vec3(std::cos(angle) * radius, std::sin(angle) * radius, z);
        };
        const float front = width / 2, back = -width / 2;
        // The sum of two unit vectors points halfway between them, which is the true normal of the
        // flat face. With 24 segments that is 7.5 degrees from either corner.
        const Vec3 middle = Normalized(at(i, 1, 0) + at(i + 1, 1, 0));
        quad({at(i, outer, back), at(i, outer, front), at(i + 1, outer, back), at(i + 1, outer, front)},
             middle);
        quad({at(i, inner, back), at(i, inner, front), at(i + 1, inner, back), at(i + 1, inner, front)},
             -middle);
        quad({at(i, inner, front), at(i, outer, front), at(i + 1, inner, front), at(i + 1, outer, front)},
             FORWARD);
        quad({at(i, inner, back), at(i, outer, back), at(i + 1, inner, back), at(i + 1, outer, back)},
             -FORWARD);
    }
    data.submeshes = {triangles};
    return MakeAsset<Mesh>(std::move(data));
}

// Returns the component rather than the node, which callers reach through its node member.
// Position and layer are set before the component is added, so it starts out in its place.
template <class T>
Ref<T> Solid(std::string name, Vec3 position, Layer layer = Layer::Default) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->SetPosition(position);
    node->layer = layer;
    return node->Add<T>();
}

// Writes down what its node's colliders hear, and may act on it.
class Witness : public Component, public TriggerListener, public CollisionListener {
public:
    std::vector<std::string> heard;
    std::vector<Collision> collisions;
    // Called at the end of each trigger or collision enter, when the line has already been written
    // down. A callback may therefore destroy or hide the node without losing the record.
    std::function<void()> onEnter;

    void OnTriggerEnter(Ref<Collider> other) override { hear("enter", other, true); }
    void OnTriggerStay(Ref<Collider> other) override { hear("stay", other, false); }
    void OnTriggerExit(Ref<Collider> other) override { hear("exit", other, false); }
    void OnCollisionEnter(const Collision& collision) override {
        // Kept whole, contacts included, for tests that look beyond the name. Repeats are not
        // merged here as they are in heard.
        collisions.push_back(collision);
        hear("hit", collision.collider, true);
    }
    void OnCollisionExit(const Collision& collision) override { hear("parted", collision.collider, false); }

private:
    void hear(const char* what, Ref<Collider> other, bool entering) {
        // The other collider may be gone by the time an exit is told, as when its node was
        // destroyed. Its name is then written as "-", giving "exit -" or "parted -".
        const std::string line = fmt::format("{} {}", what, other ? other->node->name : "-");
        // Runs of stays count once.
        if (heard.empty() || heard.back() != line) heard.push_back(line);
        if (entering && onEnter) onEnter();
    }
};

class PhysicsTest : public GameTest {};

TEST_F(PhysicsTest, RaysLandOnTheFacesOfTinyThingsOnTheirLayers) {
    const Ref<BoxCollider> cube = Solid<BoxCollider>("Cube", {0.3f, 0.5f, 0}, Layer::Cuttable);
    cube->size = Vec3(0.01f);
    const Ref<SphereCollider> bead = Solid<SphereCollider>("Bead", {0.3f, 0.52f, 0}, Layer::Cuttable);
    bead->radius = 0.002f;
    // Sized by its node's scale rather than its own fields, so the ray must meet the scaled
    // capsule: centred at z = 0.003 with half its length 0.01, it ends at -0.007.
    const Ref<CapsuleCollider> pin = Solid<CapsuleCollider>("Pin", {0.3f, 0.54f, 0.003f});
    pin->node->SetLocalScale(Vec3(0.01f));
    pin->direction = CapsuleCollider::Direction::Z;
    const Ref<BoxCollider> screen = Solid<BoxCollider>("Screen", {0.2f, 0.5f, 0});
    screen->size = {0.001f, 0.1f, 0.1f};
    // The screen stands in front of the cube but on the default layer. A ray meets it only when
    // the mask takes in that layer and triggers are not ignored.
    screen->isTrigger = true;

    struct Case {
        Vec3 origin;
        LayerMask mask;
        Physics::Triggers triggers;
        const char* collider;
        Vec3 point;
        Vec3 normal;
    };
    // The second case starts 900 away, where neighbouring floats are about 6e-5 apart. The point
    // must still lie within 2e-5 of the face, so precision may not be lost over the distance. For
    // the bead, the ray passes 0.001 above the centre of a sphere of radius 0.002, so it enters
    // sqrt(0.002² - 0.001²) = 0.001 * sqrt(3) before the centre.
    const Case cases[] = {
        {{-0.6f, 0.5f, 0}, {Layer::Cuttable}, Physics::Triggers::Hit, "Cube", {0.295f, 0.5f, 0}, -RIGHT},
        {{-900, 0.5f, 0}, {Layer::Cuttable}, Physics::Triggers::Hit, "Cube", {0.295f, 0.5f, 0}, -RIGHT},
        {{-0.6f, 0.5f, 0}, LayerMask::All(), Physics::Triggers::Hit, "Screen", {0.1995f, 0.5f, 0}, -RIGHT},
        {{-0.6f, 0.5f, 0}, LayerMask::All(), Physics::Triggers::Ignore, "Cube", {0.295f, 0.5f, 0}, -RIGHT},
        {{-0.6f, 0.521f, 0},
         {Layer::Cuttable},
         Physics::Triggers::Hit,
         "Bead",
         {0.3f - std::sqrt(3.f) * 0.001f, 0.521f, 0},
         Normalized(Vec3(-std::sqrt(3.f), 1, 0))},
        // The capsule is 0.02 long along z, so its round end lies 0.005 behind its centre.
        {{0.3f, 0.54f, -0.5f},
         LayerMask::All(),
         Physics::Triggers::Ignore,
         "Pin",
         {0.3f, 0.54f, -0.007f},
         -FORWARD},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.collider);
        // The direction is not of unit length here, yet the distance that comes back is compared
        // with the one in world units.
        const std::optional<RaycastHit> hit = Physics::Raycast({test.origin, test.point - test.origin},
                                                               Physics::RAY_REACH, test.mask, test.triggers);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->node->name, test.collider);
        EXPECT_THAT(hit->point, IsNear(test.point, 2e-5f));
        EXPECT_THAT(hit->normal, IsNear(test.normal, 2e-3f));
        EXPECT_NEAR(hit->distance, glm::distance(test.origin, test.point), 2e-5f);
        // Only a mesh collider has triangles to name; the other shapes answer -1.
        EXPECT_EQ(hit->triangleIndex, -1);
    }

    const Ray along{{-0.6f, 0.5f, 0}, RIGHT};
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(along)) names.push_back(hit.collider->node->name);
    // The order matters: hits come nearest first, and the trigger is among them.
    EXPECT_THAT(names, ElementsAre("Screen", "Cube"));
    // The cube's near face is 0.295 + 0.6 = 0.895 away, beyond a reach of 0.79.
    EXPECT_FALSE(Physics::Raycast(along, 0.79f, {Layer::Cuttable}));
    // A ray that starts inside a box does not hit that box.
    EXPECT_FALSE(Physics::Raycast({cube->node->Position(), RIGHT}, Physics::RAY_REACH, {Layer::Cuttable}));
    EXPECT_FALSE(Physics::Raycast(along, Physics::RAY_REACH, {Layer::Jewel}));
    // No frame is run from here on: a new layer, and then the disabled collider, must count in the
    // very next query.
    cube->node->layer = Layer::Jewel;
    EXPECT_TRUE(Physics::Raycast(along, Physics::RAY_REACH, {Layer::Jewel}));
    cube->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(along, Physics::RAY_REACH, {Layer::Jewel}));
}

// A mesh that grows or shrinks, as one that pops into view does frame by frame, keeps its triangles at its
// new size, whether it is a surface or its hull.
TEST_F(PhysicsTest, AMeshMeetsRaysAtEachNewScale) {
    for (const bool convex : {false, true}) {
        const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0.1f, 0.5f, 0}, Layer::Cuttable);
        // Turns the tube's axis from z to x, so that a ray from above comes down on the round
        // outer face instead of passing along an end.
        nut->node->SetLocalEulerAngles({0, 90, 0});
        nut->convex = convex;
        nut->SetMesh(Ring(0.037f, 0.025f, 0.015f));
        // First grows, then shrinks, then grows past the first size, so a shape kept from an
        // earlier scale would be caught. At 3 the top is at 0.5 + 0.111 = 0.611, still below the
        // ray's start at 1.
        for (const float scale : {2.f, 1.f, 3.f}) {
            nut->node->SetLocalScale(Vec3(scale));
            RunFrames();
            const std::optional<RaycastHit> hit = Physics::Raycast({{0.1f, 1, 0.001f}, -UP});
            ASSERT_TRUE(hit) << scale;
            EXPECT_NEAR(hit->point.y, 0.5f + 0.037f * scale, 0.001f * scale)
                << scale << (convex ? " hull" : "");
        }
        // Both rounds use the same spot, so the first nut has to be gone, with a frame run after
        // it, before the second is tested.
        nut->node->Destroy();
        RunFrames();
    }
}

TEST_F(PhysicsTest, ARayOnAMeshNamesTheTriangleAndWhereOnItItLies) {
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0.1f, 0.5f, 0}, Layer::Cuttable);
    nut->node->SetLocalEulerAngles({0, 90, 0});
    nut->node->SetLocalScale(Vec3(2));
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f));

    // From above, down through the top of the tube: its outer face lies 0.074 above the axis after scaling,
    // slightly lower between corners.
    const std::optional<RaycastHit> hit = Physics::Raycast({{0.1f, 1, 0.001f}, -UP});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f + 0.074f, 0.001f);
    // The faces are flat, 15 degrees round.
    EXPECT_GT(hit->normal.y, 0.99f);
    ASSERT_GE(hit->triangleIndex, 0);
    // The index counts triangles of the collider's own mesh data, so the corners of triangle t are
    // indices 3t, 3t + 1 and 3t + 2. Triangle 5, for example, uses indices 15, 16 and 17.
    const auto& mesh = *nut->Triangles();
    Vec3 rebuilt;
    Vec2 uv;
    for (int k = 0; k < 3; ++k) {
        const uint32_t corner = mesh.indices[3 * hit->triangleIndex + k];
        // Weighting the three corners by the barycentric coordinates must give back the hit point,
        // and below the same weights must give its texture coordinate. That ties index, weights
        // and their order together: a swapped pair of weights would move the point.
        rebuilt += nut->node->TransformPoint(mesh.vertices[corner]) * hit->barycentricCoordinate[k];
        uv += mesh.uv[corner] * hit->barycentricCoordinate[k];
        // A hit on an edge may come out a hair below zero through rounding.
        EXPECT_GE(hit->barycentricCoordinate[k], -1e-4f);
    }
    EXPECT_THAT(rebuilt, IsNear(hit->point, 1e-5f));
    EXPECT_THAT(hit->textureCoord, IsNear(uv, 1e-5f));

    // Up from the axis it meets the inside of the tube first, where the metal faces it.
    const std::optional<RaycastHit> inside = Physics::Raycast({{0.1f, 0.5f, 0.001f}, UP});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->point.y, 0.55f, 0.001f);
    // The face is tilted by 7.5 degrees, so its normal has y = -cos(7.5°) = -0.9914, which just
    // passes the limit.
    EXPECT_LT(inside->normal.y, -0.99f);
}

TEST_F(PhysicsTest, AMeshColliderKeepsItsTrianglesUntilUpdatedAndItsCopyKeepsThem) {
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0, 0.5f, 0});
    const Asset<Mesh> mesh = Ring(0.037f, 0.025f, 0.015f);
    nut->SetMesh(mesh);
    const Ray down{{0.001f, 1, 0}, -UP};
    // Puts the node under the ray and gives the height of its top above the centre, or -1 if the
    // ray misses or meets another node. It casts right after the move, with no frame between.
    const auto topOf = [&](Ref<Node> node) {
        node->SetPosition({0, 0.5f, 0});
        const std::optional<RaycastHit> hit = Physics::Raycast(down);
        return hit && hit->collider->node == node ? hit->point.y - 0.5f : -1;
    };
    ASSERT_NEAR(topOf(nut->node), 0.037f, 0.001f);

    // Grinding presses the ring in to a radius of 0.03.
    for (Vec3& vertex : mesh->Edit().vertices) {
        // Only the distance from the axis counts, so z is left out. An outer vertex at 0.037 is
        // scaled by 0.03 / 0.037 in x and y and keeps its z; the inner ones at 0.025 stay as they
        // are.
        const float radius = glm::length(Vec2(vertex));
        if (radius > 0.03f) vertex *= Vec3(Vec2(0.03f / radius), 1);
    }
    RunFrames();
    // The mesh has changed but the collider still answers with the old shape, even after a frame.
    // Code that edits a mesh has to call UpdateMesh before rays see the result.
    EXPECT_NEAR(topOf(nut->node), 0.037f, 0.001f);
    nut->UpdateMesh();
    EXPECT_NEAR(topOf(nut->node), 0.03f, 0.001f);

    const Ref<MeshCollider> copy = Instantiate(nut);
    // Moved out of the ray's path, because both nuts would otherwise stand at the same spot and
    // the ray could meet the original.
    nut->node->SetPosition({0, 0, 5});
    EXPECT_NEAR(topOf(copy->node), 0.03f, 0.001f);
    EXPECT_EQ(copy->GetMesh(), mesh);
}

TEST_F(PhysicsTest, ASawGoingDownIntoANutTouchesItUntilItRisesAgain) {
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0, 0.5f, 0}, Layer::Cuttable);
    nut->node->SetLocalEulerAngles({0, 90, 0});
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f));
    const Ref<BoxCollider> saw = Solid<BoxCollider>("Saw", {0, 0.56f, 0});
    saw->isTrigger = true;
    saw->size = {0.1f, 0.01f, 0.001f};
    const Ref<Witness> sawSide = saw->node->Add<Witness>();
    const Ref<Witness> nutSide = nut->node->Add<Witness>();

    // Down 0.03 and back up, a millimetre a frame. The blade's lower edge passes the top of the nut, at
    // 0.537, half a millimetre into the 18th frame.
    int enteredAt = -1, leftAt = -1;
    for (int frame = 0; frame < 60; ++frame) {
        // The blade's lower edge is 0.005 below its centre, so in frame f it is at 0.5545 -
        // 0.001f: 0.5375 in frame 17 and 0.5365 in frame 18, the first below 0.537. On the way up,
        // frame 43 is as high as frame 17, which is where the touch ends.
        saw->node->SetPosition(
            {0, 0.5595f - 0.001f * static_cast<float>(frame < 30 ? frame : 60 - frame), 0});
        RunFrames();
        if (enteredAt < 0 && !sawSide->heard.empty()) enteredAt = frame;
        // Repeated stays are merged, so the third line can only come with the exit.
        if (leftAt < 0 && sawSide->heard.size() == 3) leftAt = frame;
    }
    EXPECT_EQ(enteredAt, 18);
    EXPECT_EQ(leftAt, 43);
    EXPECT_THAT(sawSide->heard, ElementsAre("enter Nut", "stay Nut", "exit Nut"));
    EXPECT_THAT(nutSide->heard, ElementsAre("enter Saw", "stay Saw", "exit Saw"));
    // A touch with a trigger is told through the trigger callbacks alone, never as a collision.
    EXPECT_THAT(nutSide->collisions, IsEmpty());
}

// A trigger is done with a mesh at its first close triangle; what a body hears of the same mesh in the same
// frame, and what a swing passes on its way, are still found whole.
TEST_F(PhysicsTest, ATriggerInANutLeavesTheContactsOfAPlateOnItWholeAndASwingStillMeetsIt) {
    // Builds the scene, takes the contacts of the plate's first collision and clears everything
    // away again. It gives back an empty list if the plate heard of none, which the size check
    // below then catches.
    const auto plateContacts = [&](bool withSaw) {
        const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0, 0.5f, 0}, Layer::Cuttable);
        nut->SetMesh(Ring(0.037f, 0.025f, 0.015f, 48));
        if (withSaw) {
            const Ref<BoxCollider> saw = Solid<BoxCollider>("Saw", {0, 0.53f, 0});
            saw->isTrigger = true;
            saw->size = {0.1f, 0.01f, 0.02f};
            // The saw needs a listener, since touches that nobody hears of are not looked for and
            // its presence would then change nothing.
            saw->node->Add<Witness>();
        }
        // Across the nut's front face, just touching it.
        const Ref<BoxCollider> plate = Solid<BoxCollider>("Plate", {0, 0.5f, 0.0085f});
        // Half the plate's thickness is 0.001, so its back is at 0.0085 - 0.001 = 0.0075, exactly
        // where the nut's front face lies.
        plate->size = {0.1f, 0.1f, 0.002f};
        plate->node->Add<Rigidbody>()->isKinematic = true;
        const Ref<Witness> witness = plate->node->Add<Witness>();
        RunFrames(2);
        std::vector<ContactPoint> contacts;
        if (!witness->collisions.empty()) contacts = witness->collisions[0].contacts;
        // Leaves the scene empty for the next call, whose plate must meet only its own nut.
        for (Ref<Node> node : Scenes::AllNodes(Search::All)) node->Destroy();
        RunFrames();
        return contacts;
    };
    const std::vector<ContactPoint> alone = plateContacts(false);
    const std::vector<ContactPoint> beside = plateContacts(true);
    // With a single contact, a search that stopped at the first triangle would look the same as a
    // whole one.
    ASSERT_GT(alone.size(), 1u);
    ASSERT_EQ(beside.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        // Compared exactly, not within a tolerance: the plate and the nut are the same in both
        // runs, so the saw may not change even the last digit.
        EXPECT_EQ(beside[i].point, alone[i].point);
        EXPECT_EQ(beside[i].separation, alone[i].separation);
    }

    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0, 0.5f, 0}, Layer::Cuttable);
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f, 48));
    const Ref<BoxCollider> head = Solid<BoxCollider>("Head", {0, 0.5f, 0.1f});
    head->isTrigger = true;
    head->size = Vec3(0.005f);
    const Ref<Witness> witness = head->node->Add<Witness>();
    // Through the nut's rim from one frame to the next, and back.
    for (const float y : {0.6f, 0.4f, 0.4f, 0.6f, 0.6f}) {
        // At 0.6 and 0.4 the head is 0.1 from the axis and clear of the nut, whose rim ends at
        // 0.037. It therefore touches only along the way, and the repeated positions give the
        // frames in which each touch ends.
        head->node->SetPosition({0, y, 0});
        RunFrames();
    }
    EXPECT_THAT(witness->heard, ElementsAre("enter Nut", "exit Nut", "enter Nut", "exit Nut"));
}

TEST_F(PhysicsTest, AListenerAddedToAColliderAlreadyInsideATriggerHearsItEnter) {
    const Ref<BoxCollider> zone = Solid<BoxCollider>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    const Ref<BoxCollider> crate = Solid<BoxCollider>("Crate", {0.1f, 0, 0});
    // Neither hears of touches yet, so none is looked for.
    RunFrames(3);

    // The overlap has lasted for three frames already, but the new listener must still hear an
    // enter before any stay.
    const Ref<Witness> crateSide = crate->node->Add<Witness>();
    RunFrames(2);
    EXPECT_THAT(crateSide->heard, ElementsAre("enter Zone", "stay Zone"));
    crate->node->SetPosition({3, 0, 0});
    RunFrames();
    EXPECT_THAT(crateSide->heard, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST_F(PhysicsTest, AFallingBodyLandsOnABoxAndSaysSo) {
    const Ref<BoxCollider> bench = Solid<BoxCollider>("Bench", {0, 0.49f, 0});
    bench->size = {0.5f, 0.02f, 0.5f};
    const Ref<BoxCollider> piece = Solid<BoxCollider>("Piece", {0, 0.6f, 0});
    piece->size = Vec3(0.01f);
    const Ref<Rigidbody> body = piece->node->Add<Rigidbody>();
    body->mass = 0.01f;
    const Ref<Witness> witness = piece->node->Add<Witness>();
    // A moving mesh is its hull: a nut lying flat rests on its face.
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {-0.1f, 0.55f, 0});
    nut->node->SetLocalEulerAngles({90, 0, 0});
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f));
    nut->node->Add<Rigidbody>();

    RunSeconds(0.1f);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.1f, 0.02f);
    // After 0.1 seconds it has fallen about 0.049, to 0.551, so it is still in free fall above the
    // bench, whose top is at 0.5.
    EXPECT_NEAR(piece->node->Position().y, 0.6f - 9.81f * 0.1f * 0.1f / 2, 0.005f);
    RunSeconds(1.5f);
    EXPECT_NEAR(piece->node->Position().y, 0.505f, 0.0005f);
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(), 0.01f));
    EXPECT_LT(glm::angle(piece->node->Rotation()), 0.01f);
    // The nut's axis now points up, so it rests at half its width above the bench: 0.5 + 0.0075.
    EXPECT_NEAR(nut->node->Position().y, 0.5075f, 0.0005f);
    EXPECT_GT(std::abs(nut->node->Forward().y), 0.9999f);
    // One hit and no parting: the piece must not bounce or jitter off the bench once it has
    // landed.
    EXPECT_THAT(witness->heard, ElementsAre("hit Bench"));
    ASSERT_THAT(witness->collisions, testing::SizeIs(1));
    const Collision& landing = witness->collisions[0];
    EXPECT_EQ(landing.collider, bench);
    // The bench has a collider but no body, so there is none to name.
    EXPECT_FALSE(landing.rigidbody);
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_THAT(landing.contacts[0].normal, IsNear(UP, 0.01f));
    EXPECT_NEAR(landing.contacts[0].point.y, 0.5f, 0.001f);
    // Positive because it is the bench's velocity as seen from the falling piece. It is the speed
    // before the impact: a fall of 0.095 gives sqrt(2 * 9.81 * 0.095), about 1.37.
    EXPECT_GT(landing.relativeVelocity.y, 1);

    // Moved by hand, it falls from there.
    piece->node->SetPosition({0.1f, 0.55f, 0});
    RunSeconds(1);
    EXPECT_THAT(piece->node->Position(), IsNear(Vec3(0.1f, 0.505f, 0), 0.0005f));

    // Without its body it stays put, and what falls on it stops there.
    body->DestroyComponent();
    const Ref<BoxCollider> chip = Solid<BoxCollider>("Chip", {0.1f, 0.55f, 0});
    chip->size = Vec3(0.01f);
    chip->node->Add<Rigidbody>();
    RunSeconds(1);
    EXPECT_THAT(piece->node->Position(), IsNear(Vec3(0.1f, 0.505f, 0), 0.0005f));
    // The piece's top is at 0.505 + 0.005 = 0.51, and the chip's centre rests 0.005 above that.
    EXPECT_NEAR(chip->node->Position().y, 0.515f, 0.0005f);
}

// A body is tested against a fixed mesh's triangles only near them: a turned, spinning piece within the
// mesh's box lands on its rim, and one that falls through its hole meets nothing on the way.
TEST_F(PhysicsTest, APieceLandsOnTheRimOfAFixedMeshAndAnotherFallsThroughItsHole) {
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0, 0.5f, 0});
    nut->node->SetLocalEulerAngles({90, 0, 0});
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f));
    struct Drop {
        Ref<Rigidbody> body;
        Ref<Witness> witness;
    };
    const auto drop = [&](std::string name, Vec3 position) {
        const Ref<BoxCollider> piece = Solid<BoxCollider>(std::move(name), position);
        piece->size = Vec3(0.01f);
        piece->node->SetLocalEulerAngles({0, 45, 0});
        const Ref<Rigidbody> body = piece->node->Add<Rigidbody>();
        body->mass = 0.01f;
        return Drop{body, piece->node->Add<Witness>()};
    };
    // 0.031 is midway between the inner radius 0.025 and the outer 0.037, so the piece comes down
    // with its centre over metal.
    const Drop onRim = drop("OnRim", {0.031f, 0.53f, 0});
    onRim.body->SetAngularVelocity({0, 5, 0});
    // Turned by 45 degrees, the piece reaches 0.005 * sqrt(2), about 0.0071, from its centre, well
    // inside the hole's radius of 0.025.
    const Drop throughHole = drop("ThroughHole", {0, 0.53f, 0});

    RunSeconds(1);
    EXPECT_NEAR(onRim.body->node->Position().y, 0.5125f, 0.0005f);
    EXPECT_THAT(onRim.witness->heard, ElementsAre("hit Nut"));
    EXPECT_LT(throughHole.body->node->Position().y, 0.4f);
    EXPECT_THAT(throughHole.witness->heard, IsEmpty());
}

TEST_F(PhysicsTest, BodiesTakeVelocitiesAndExplosionsOnlyWhileFree) {
    const Ref<Node> shards = Node::Create("Shards");
    std::vector<Ref<Rigidbody>> bodies;
    for (float x : {0.02f, 0.05f, -0.2f}) {
        const Ref<BoxCollider> shard = Solid<BoxCollider>("Shard", {x, 0.5f, 0}, Layer::Bottle);
        shard->node->SetParent(shards);
        shard->size = Vec3(0.01f);
        const Ref<Rigidbody> body = shard->node->Add<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        bodies.push_back(body);
    }
    RunFrames();
    // The body is still kinematic, so the blast is dropped. It must not be stored up and let loose
    // when the body is freed below.
    bodies[0]->AddExplosionForce(1, {0, 0.5f, 0}, 0.1f, 0, ForceMode::Impulse);
    EXPECT_THAT(bodies[0]->Velocity(), IsNear(Vec3(), 1e-6f));

    // Freed in the same frame as the blast, as a hammer frees the shards that it hits.
    for (Ref<Collider> hit :
         Physics::OverlapBox({0.03f, 0.5f, 0}, {0.03f, 0.01f, 0.01f}, {}, {Layer::Bottle})) {
        hit->node->layer = Layer::Default;
        const Ref<Rigidbody> body = hit->AttachedRigidbody();
        // Has to count at once, since the force comes on the next line with no frame between.
        body->isKinematic = false;
        body->AddExplosionForce(1, {0, 0.5f, 0}, 0.1f, 0, ForceMode::Impulse);
    }
    // The blast weakens evenly up to its radius and is measured to the shard's nearest surface,
    // not its centre: 0.02 - 0.005 = 0.015, which leaves 0.85 of the impulse. The second shard is
    // 0.045 away and gets 0.55. The third is outside the overlap box, which spans x from 0 to
    // 0.06.
    EXPECT_THAT(bodies[0]->Velocity(), IsNear(Vec3(1 - 0.015f / 0.1f, 0, 0), 1e-3f));
    EXPECT_THAT(bodies[1]->Velocity(), IsNear(Vec3(1 - 0.045f / 0.1f, 0, 0), 1e-3f));
    EXPECT_THAT(bodies[2]->Velocity(), IsNear(Vec3(), 1e-6f));
    EXPECT_EQ(bodies[2]->node->layer, Layer::Bottle);

    bodies[2]->isKinematic = false;
    bodies[2]->SetAngularVelocity({-10, 0, 0});
    bodies[2]->SetVelocity({0, 0, -0.3f});
    RunSeconds(0.5f);
    // With no gravity the motion stays even: 0.3 * 0.5 = 0.15 along -z.
    EXPECT_THAT(bodies[2]->node->Position(), IsNear(Vec3(-0.2f, 0.5f, -0.15f), 0.002f));
    // The turn is rate times time, 10 * 0.5 = 5, about -x. The absolute value is needed because a
    // quaternion and its negative are the same rotation.
    EXPECT_GT(std::abs(glm::dot(bodies[2]->node->Rotation(), AngleAxis(Degrees(5), -RIGHT))), 0.9999f);
}

TEST_F(PhysicsTest, AKinematicBladePushesAPieceAtItsOwnPace) {
    const Ref<BoxCollider> bench = Solid<BoxCollider>("Bench", {0, 0.49f, 0});
    bench->size = {0.5f, 0.02f, 0.5f};
    const Ref<BoxCollider> piece = Solid<BoxCollider>("Piece", {0, 0.505f, 0});
    piece->size = Vec3(0.01f);
    const Ref<Rigidbody> body = piece->node->Add<Rigidbody>();
    const Ref<BoxCollider> blade = Solid<BoxCollider>("Blade", {-0.05f, 0.51f, 0});
    blade->size = {0.002f, 0.02f, 0.05f};
    blade->node->Add<Rigidbody>()->isKinematic = true;

    // 0.12 a second, in frames of four steps each.
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Moved through its node like any other object; the physics has to work out the blade's
        // speed from the change in position.
        blade->node->SetPosition(blade->node->Position() + RIGHT * 0.002f);
        RunFrames();
        fastest = std::max(fastest, body->Velocity().x);
    }
    EXPECT_GT(piece->node->Position().x, blade->node->Position().x + 0.005f);
    // If the whole 0.002 were covered in one of the frame's four steps, the blade would push at
    // 0.002 * 240 = 0.48. Staying below 0.25 shows that the move is spread over the steps.
    EXPECT_LT(fastest, 0.25f);
}

TEST_F(PhysicsTest, ClosestPointsLieOnTheSurfaceOrAreThePointInside) {
    const Ref<SphereCollider> sander = Solid<SphereCollider>("Sander", {0, 0.5f, 0});
    sander->radius = 0.01f;
    const Ref<BoxCollider> block = Solid<BoxCollider>("Block", {0.1f, 0.5f, 0});
    block->node->SetLocalEulerAngles({0, 45, 0});
    block->size = Vec3(0.02f);
    const Ref<MeshCollider> nut = Solid<MeshCollider>("Nut", {0.3f, 0.5f, 0});
    // 64 segments keep the flat faces close to a circle. The nearest point on the inner face then
    // lies about 0.00025 to the side of the expected one, within the 3e-4 allowed below; with 24
    // it would be about 0.00065.
    nut->SetMesh(Ring(0.037f, 0.025f, 0.015f, 64));

    const Ref<MeshCollider> shard = Solid<MeshCollider>("Shard", {0.5f, 0.5f, 0});
    shard->convex = true;
    shard->SetMesh(Ring(0.037f, 0.025f, 0.015f));

    // Inside, exactly the point, however deep.
    for (const auto& [collider, inside] :
         std::vector<std::pair<Ref<Collider>, Vec3>>{{sander, {0.003f, 0.503f, 0}},
                                                     {block, {0.1f, 0.5f, 0}},
                                                     {block, {0.1f + 0.009f, 0.5f, 0.0f}},
                                                     {shard, {0.5f, 0.5f, 0}},
                                                     {shard, {0.53f, 0.51f, 0.006f}}}) {
        // Exact equality: callers can tell that a point is inside by getting the same one back,
        // which rounding on a trip through local space would spoil. The shard's centre counts as
        // inside because a convex hull fills the ring's hole.
        EXPECT_EQ(collider->ClosestPoint(inside), inside) << collider->node->name;
    }
    // Just outside, on the surface.
    EXPECT_THAT(shard->ClosestPoint({0.5f, 0.5f, 0.02f}), IsNear(Vec3(0.5f, 0.5f, 0.0075f), 5e-4f));
    EXPECT_THAT(sander->ClosestPoint({0, 0.6f, 0}), IsNear(Vec3(0, 0.51f, 0), 1e-5f));
    // The edges of a box are rounded by its margin.
    EXPECT_THAT(block->ClosestPoint({0.2f, 0.5f, 0}),
                IsNear(Vec3(0.1f + 0.01f * std::sqrt(2.f), 0.5f, 0), 2e-4f));
    // A mesh is its surface: the point in the hole goes to the inner face.
    EXPECT_THAT(nut->ClosestPoint({0.32f, 0.5f, 0}), IsNear(Vec3(0.325f, 0.5f, 0), 3e-4f));
}

TEST_F(PhysicsTest, AFastSwingMeetsAThinPaneThatItPassedWithinOneFrame) {
    const Ref<BoxCollider> pane = Solid<BoxCollider>("Pane", {0, 0.56f, 0}, Layer::Bottle);
    pane->size = {0.05f, 0.12f, 0.001f};
    const Ref<Rigidbody> body = pane->node->Add<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    const Ref<BoxCollider> post = Solid<BoxCollider>("Post", {0.6f, 0.5f, 0});
    post->size = Vec3(0.01f);
    post->node->Add<Rigidbody>()->isKinematic = true;
    // A hammer's head 0.1 above its pivot.
    const Ref<Node> pivot = Node::Create("Pivot");
    pivot->SetPosition({0, 0.5f, 0});
    const Ref<BoxCollider> head = Solid<BoxCollider>("Head", {});
    head->node->SetParent(pivot, Keep::Local);
    // Only the pivot is ever moved, so the swing must be followed through the head's position in
    // the world, not its local one.
    head->node->SetLocalPosition({0, 0.1f, 0});
    head->isTrigger = true;
    head->size = Vec3(0.01f);
    const Ref<Witness> witness = head->node->Add<Witness>();

    // Through it and back in a frame each: a touch of one frame each way.
    const auto swing = [&](float x, std::initializer_list<float> angles) {
        for (float angle : angles) {
            // At 60 and -60 degrees the head is at y = 0.55 and z = ±0.087, clear of a pane 0.001
            // thick. No frame ever finds the two overlapping; only the path between frames does.
            pivot->SetPosition({x, 0.5f, 0});
            pivot->SetLocalEulerAngles({angle, 0, 0});
            RunFrames();
        }
    };
    swing(0, {60, -60, -60, 60, 60});
    EXPECT_THAT(witness->heard, ElementsAre("enter Pane", "exit Pane", "enter Pane", "exit Pane"));
    // Beside it, nothing.
    witness->heard.clear();
    // The pane ends 0.025 from the middle, so a swing at x = 0.2 goes past it.
    swing(0.2f, {60, -60, 60});
    EXPECT_THAT(witness->heard, IsEmpty());

    // Once enabled again, it is not swept from where it was before.
    head->SetEnabled(false);
    // Hanging down, the head is at y = 0.4, and at angle 0 it is at 0.6. The post at 0.5 lies
    // right between, so a sweep from the disabled pose would hit it.
    swing(0.6f, {180});
    head->SetEnabled(true);
    swing(0.6f, {0, 0});
    EXPECT_THAT(witness->heard, IsEmpty());
}

TEST_F(PhysicsTest, CallbacksThatDestroyOrHideNodesEndTheirTouchesCleanly) {
    const Ref<BoxCollider> floor = Solid<BoxCollider>("Floor", {0, 0, 0});
    floor->size = {1, 0.02f, 1};
    const Ref<Witness> floorSide = floor->node->Add<Witness>();

    const auto drop = [](std::string name, float x) {
        const Ref<SphereCollider> ball = Solid<SphereCollider>(std::move(name), {x, 0.02f, 0});
        ball->radius = 0.01f;
        ball->node->Add<Rigidbody>();
        return ball->node->Add<Witness>();
    };
    const Ref<Witness> doomed = drop("Doomed", -0.2f);
    // Destroys the node from inside its own callback, while the touch is still being told. The
    // node is captured, not the witness, which goes away with it.
    doomed->onEnter = [node = doomed->node] { node->Destroy(); };
    const Ref<Witness> hidden = drop("Hidden", 0.2f);
    hidden->onEnter = [node = hidden->node] { node->SetActive(false); };
    const Ref<BoxCollider> gate = Solid<BoxCollider>("Gate", {0, 0.02f, 0});
    gate->isTrigger = true;
    gate->size = Vec3(0.05f);
    const Ref<Witness> gateSide = gate->node->Add<Witness>();
    gateSide->onEnter = [node = gate->node] { node->Destroy(); };

    RunSeconds(0.5f);
    // A Ref to something destroyed turns false, so the test may still ask. The hidden ball, by
    // contrast, still exists and is only inactive.
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(gate);
    EXPECT_FALSE(hidden->node->IsActive());
    // Each enter or hit is matched by one exit or parting, even though the other side ended the
    // touch itself. Destroyed ones have no name left, while the hidden ball still has its own. The
    // order between separate touches is left open.
    EXPECT_THAT(floorSide->heard, testing::UnorderedElementsAre("enter Gate", "hit Doomed", "hit Hidden",
                                                                "exit -", "parted -", "parted Hidden"));
    // The hidden ball was in the ray's path at x = 0.2, and now the ray goes through to the floor.
    EXPECT_EQ(Physics::Raycast({{0.2f, 1, 0}, -UP})->collider, floor);
}

}  // namespace
}  // namespace bauble
