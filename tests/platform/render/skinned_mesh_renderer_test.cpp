#include "platform/render/skinned_mesh_renderer.h"

#include "support/game_test.h"

namespace bauble {
namespace {

// A bar from x = 0 to 2 on two bones, the root at 0 and the elbow at 1, with a blend shape that lifts it
// by 1.
class SkinnedMeshRendererTest : public GameTest {
protected:
    SkinnedMeshRendererTest() {
        elbow->SetLocalPosition(RIGHT);
        MeshData data;
        data.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}};
        data.normals.assign(4, UP);
        data.submeshes = {{0, 1, 2, 1, 2, 3}};
        data.boneWeights = {Bones(0, 0), Bones(1, 0.5f), Bones(1, 1), Bones(7, 1)};
        data.bindPoses = {glm::inverse(root->LocalToWorld()), glm::inverse(elbow->LocalToWorld())};
        data.blendShapes = {{.name = "lift", .deltaVertices = std::vector<Vec3>(4, UP)}};
        renderer->mesh = MakeAsset<Mesh>(std::move(data));
        renderer->bones = {root, elbow};
    }

    // Weighted between the first bone and `second` by `share`.
    static BoneWeight Bones(int second, float share) {
        return {.bones = {0, second, 0, 0}, .weights = {1 - share, share, 0, 0}};
    }
    std::vector<Vec3> Baked() {
        Mesh baked;
        renderer->BakeMesh(baked);
        return baked.Data().vertices;
    }

    Ref<Node> figure = Node::Create("Figure");
    Ref<Node> root = Node::Create("Root", figure);
    Ref<Node> elbow = Node::Create("Elbow", root);
    Ref<SkinnedMeshRenderer> renderer = figure->Add<SkinnedMeshRenderer>();
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesAndBlendShapesByWeight) {
    EXPECT_EQ(Baked(), renderer->mesh->Data().vertices);

    elbow->SetLocalEulerAngles({0, 0, 90});
    std::vector<Vec3> bent = Baked();
    ExpectNear(bent[0], {0, 0, 0});
    ExpectNear(bent[2], {1, 1, 0});
    // Halfway between the two bones' opinions of the elbow, which both put it at 1.
    ExpectNear(bent[1], {1, 0, 0});
    // A bone beyond the list leaves the vertex to the others.
    ExpectNear(bent[3], {2, 0, 1});

    renderer->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50);
    ExpectNear(Baked()[0], {0, 0.5f, 0});
    renderer->SetBlendShapeWeight(3, 100);
    EXPECT_EQ(renderer->GetBlendShapeWeight(3), 0);

    // The shape is blended before the bones bend it; the whole figure moving moves nothing in its own space.
    figure->SetPosition({5, 5, 5});
    ExpectNear(Baked()[2], {0.5f, 1, 0});
}

TEST_F(SkinnedMeshRendererTest, ABakedMeshIsPlainAndACopyBendsWithItsOwnBones) {
    elbow->SetLocalEulerAngles({0, 0, 90});
    Mesh baked;
    renderer->BakeMesh(baked);
    EXPECT_TRUE(baked.Data().boneWeights.empty());
    EXPECT_TRUE(baked.Data().blendShapes.empty());
    EXPECT_EQ(baked.Data().submeshes, renderer->mesh->Data().submeshes);
    EXPECT_NEAR(baked.GetBounds().max.y, 1, 1e-4f);

    const Ref<SkinnedMeshRenderer> copy = Instantiate(figure)->Get<SkinnedMeshRenderer>();
    copy->node->Find("Root/Elbow")->SetLocalEulerAngles({0, 0, -90});
    copy->BakeMesh(baked);
    ExpectNear(baked.Data().vertices[2], {1, -1, 0});
    ExpectNear(Baked()[2], {1, 1, 0});
}

}  // namespace
}  // namespace bauble
