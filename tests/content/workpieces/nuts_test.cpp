#include "content/workpieces/nuts.h"

#include "content/kit/parts.h"
#include "content/stage/stage.h"
#include "platform/render/camera.h"
#include "steps/items/item_lists.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using namespace workpieces;

Asset<Mesh> MeshOf(std::string_view key) {
    return Assets::LoadTemplate(key)->GetInChildren<MeshRenderer>()->mesh;
}

// What the cut does to a nut: both ends pressed onto the cut planes.
std::vector<Vec3> CutAt(std::vector<Vec3> vertices, float lower, float upper) {
    for (Vec3& vertex : vertices) vertex.z = glm::clamp(vertex.z, lower + 0.001f, upper - 0.001f);
    return vertices;
}

using NutsTest = GameTest;

TEST_F(NutsTest, EveryNutMatchesTheRingWhereverTheCutFalls) {
    const MeshData& ring = MeshOf(FINAL_RING)->Data();
    EXPECT_EQ(ring.vertices.size(), size_t(SECTION_STATIONS * (SIDES + 2)));
    const Bounds box = MeshOf(FINAL_RING)->GetBounds();
    EXPECT_NEAR(box.max.y, RING_RADIUS, 1e-5f);
    EXPECT_NEAR(box.Size().z, RING_WIDTH, 1e-5f);

    for (const NutKind& kind : NUTS) {
        SCOPED_TRACE(kind.key);
        const MeshData& nut = MeshOf(kind.key)->Data();
        ASSERT_EQ(nut.vertices.size(), ring.vertices.size());
        EXPECT_EQ(nut.submeshes, ring.submeshes);
        // From the earliest to the latest cut that is still perfect.
        for (float miss : {-0.0024f, 0.f, 0.0024f}) {
            const std::vector<Vec3> cut = CutAt(nut.vertices, -CUT_OFFSET + miss, CUT_OFFSET + miss);
            for (size_t i = 0; i < cut.size(); ++i) {
                const float radius = glm::length(Vec2(cut[i])),
                            ringRadius = glm::length(Vec2(ring.vertices[i]));
                // What no cut reaches: the outside goes to the outer band, the bore to the inner.
                if (std::abs(nut.vertices[i].z) < CUT_OFFSET - 0.0035f) {
                    if (radius > 0.036f) {
                        EXPECT_GT(ringRadius, RING_RADIUS - 0.001f) << i;
                    }
                    if (radius < 0.033f) {
                        EXPECT_LT(ringRadius, RING_INNER_RADIUS + 0.0005f) << i;
                    }
                }
                // What lies on a cut face goes to the ring's sides or edges.
                if (std::abs(std::abs(cut[i].z) - CUT_OFFSET) < 0.0025f + 0.001f && radius < 0.0412f) {
                    EXPECT_GT(std::abs(ring.vertices[i].z), 0.2f * RING_WIDTH) << i;
                }
            }
        }
    }
}

TEST_F(NutsTest, FacesPointOutAndNoTwoPlacesShareATexel) {
    const MeshData& nut = MeshOf(NUTS[0].key)->Data();
    // The outside's middle station, straight up.
    for (size_t i = 0; i < nut.vertices.size(); ++i) {
        const Vec2 across(nut.vertices[i]);
        if (glm::length(across) > 0.04f && std::abs(nut.vertices[i].z) < 0.001f) {
            EXPECT_GT(glm::dot(Vec2(nut.normals[i]), glm::normalize(across)), 0.5f) << i;
        }
    }

    constexpr int SIZE = 256;
    std::vector<int> cover(SIZE * SIZE);
    const auto& triangles = nut.submeshes[0];
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vec2 a = nut.uv[triangles[t]], b = nut.uv[triangles[t + 1]], c = nut.uv[triangles[t + 2]];
        const auto edge = [](Vec2 p, Vec2 q, Vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float area = edge(a, b, c);
        if (std::abs(area) < 1e-9f) continue;
        const Vec2 low = glm::min(a, glm::min(b, c)) * float(SIZE),
                   high = glm::max(a, glm::max(b, c)) * float(SIZE);
        for (int y = std::max(0, int(low.y)); y < std::min(SIZE, int(high.y) + 1); ++y) {
            for (int x = std::max(0, int(low.x)); x < std::min(SIZE, int(high.x) + 1); ++x) {
                const Vec2 p((x + 0.5f) / SIZE, (y + 0.5f) / SIZE);
                const float sa = edge(b, c, p) / area, sb = edge(c, a, p) / area, sc = edge(a, b, p) / area;
                if (sa > 1e-4f && sb > 1e-4f && sc > 1e-4f) ++cover[y * SIZE + x];
            }
        }
    }
    EXPECT_LE(*std::ranges::max_element(cover), 1);
    EXPECT_GT(std::ranges::count(cover, 1), SIZE * SIZE / 2);
}

// For each triangle of some size, the texels a metre along the way that its texels are stretched most,
// from the fewest to the most.
std::vector<float> TexelDensities(const MeshData& mesh, const std::vector<Vec3>& places, float side) {
    std::vector<float> densities;
    const auto& triangles = mesh.submeshes[0];
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vec3 a = places[triangles[t]], e1 = places[triangles[t + 1]] - a,
                   e2 = places[triangles[t + 2]] - a;
        // A tenth of a square millimetre.
        if (glm::length(glm::cross(e1, e2)) / 2 < 1e-7f) continue;
        // The edges in the triangle's own plane, and in the texture.
        const Vec3 x = glm::normalize(e1), y = glm::normalize(glm::cross(glm::cross(e1, e2), e1));
        const glm::mat2 world(glm::dot(e1, x), glm::dot(e1, y), glm::dot(e2, x), glm::dot(e2, y));
        const Vec2 uv = mesh.uv[triangles[t]];
        const glm::mat2 texture(mesh.uv[triangles[t + 1]] - uv, mesh.uv[triangles[t + 2]] - uv);
        // The smaller singular value of the map from the plane to the texture.
        const glm::mat2 map = texture * glm::inverse(world);
        const glm::mat2 square = glm::transpose(map) * map;
        const float trace = square[0][0] + square[1][1], det = glm::determinant(square);
        const float least = trace / 2 - std::sqrt(std::max(0.f, trace * trace / 4 - det));
        densities.push_back(std::sqrt(std::max(0.f, least)) * side);
    }
    std::ranges::sort(densities);
    return densities;
}

TEST_F(NutsTest, PaintIsLaidAsFinelyOnTheGroundNutsFacesAsOnTheRing) {
    constexpr float SIDE = 512;
    const MeshData& ring = MeshOf(FINAL_RING)->Data();
    const std::vector<float> onRing = TexelDensities(ring, ring.vertices, SIDE);
    const float typical = onRing[onRing.size() / 2];
    for (const NutKind& kind : NUTS) {
        SCOPED_TRACE(kind.key);
        const MeshData& nut = MeshOf(kind.key)->Data();
        // Cut, and ground to the ring's outside.
        std::vector<Vec3> ground = CutAt(nut.vertices, -CUT_OFFSET, CUT_OFFSET);
        for (Vec3& vertex : ground) {
            const float radius = glm::length(Vec2(vertex));
            if (radius > RING_RADIUS) vertex = {Vec2(vertex) * (RING_RADIUS / radius), vertex.z};
        }
        // A texel may stretch to three times its reach on the ring, no more.
        EXPECT_GT(TexelDensities(nut, ground, SIDE).front(), typical / 3) << "typical " << typical;
    }
}

TEST_F(NutsTest, TheListsGiveEachNutAndItsSparksByItsId) {
    const Asset<NutConfig> config = Assets::Load<NutConfig>(NutConfig::KEY);
    const auto& sparks =
        Assets::Load<FireShootColorConfig>(FireShootColorConfig::KEY)->FireShootParticleColors;
    for (const NutKind& kind : NUTS) {
        ASSERT_NE(config->GetItemById(kind.id), nullptr);
        EXPECT_EQ(config->GetItemById(kind.id)->ModelAsset->name, kind.key);
        ASSERT_LT(kind.id, std::ssize(sparks));
        EXPECT_EQ(sparks[kind.id].ParticleColor, kind.sparks);
    }
}

TEST_F(NutsTest, Pictures) {
    StartPictures(540, 960);
    kit::AddCopy(nullptr, stage::WORKBENCH);
    // As the cut sees them: lying along z, a flat down, their axis at the height of the cut; then as the
    // grind sees the ring, its axis towards the camera.
    std::vector<std::pair<std::string, kit::Pose>> models;
    models.reserve(NUTS.size() + 1);
    for (const NutKind& kind : NUTS) models.push_back({kind.key, {{0, 0.5435f, 0}}});
    models.push_back({FINAL_RING, {{0, 0.5435f, 0}, {0, 90, 0}}});
    Ref<Camera> camera = kit::AddWith<Camera>(nullptr, "Camera");
    camera->fieldOfView = 26;
    for (size_t i = 0; i < models.size(); ++i) {
        const float z = 0.5f * float(i) - 0.6f;
        kit::Pose pose = models[i].second;
        pose.position.z += z;
        kit::AddCopy(nullptr, models[i].first, pose);
        camera->node->SetPosition({-0.6f, 0.62f, z});
        camera->node->SetEulerAngles({7, 90, 0});
        TakePicture(models[i].first + "_side");
        camera->node->SetPosition({-0.42f, 0.68f, z - 0.32f});
        camera->node->SetEulerAngles({15, 52, 0});
        TakePicture(models[i].first + "_three_quarter");
    }
}

// What the cut and the grind will make of a nut, done here by hand: half of the first cut, both cuts, the
// hexagon ground round, and the blend into the ring.
TEST_F(NutsTest, PicturesOfANutBecomingARing) {
    StartPictures(540, 960);
    kit::AddCopy(nullptr, stage::WORKBENCH);
    constexpr float AXIS = 0.5435f;
    Ref<Node> nut = kit::AddCopy(nullptr, NUTS[1].key, {{0, AXIS, 0}});
    const Asset<Mesh> mesh = nut->GetInChildren<MeshRenderer>()->OwnMesh();
    const std::vector<Vec3> original = mesh->Data().vertices;
    const MeshData& ring = MeshOf(FINAL_RING)->Data();
    const auto show = [&](const std::vector<Vec3>& vertices, const std::string& name) {
        mesh->Edit().vertices = vertices;
        mesh->RecalculateNormals();
        TakePicture(name);
    };
    Ref<Camera> camera = kit::AddWith<Camera>(nullptr, "Camera", {{-0.42f, 0.68f, -0.3f}, {15, 52, 0}});
    camera->fieldOfView = 26;

    std::vector<Vec3> vertices = original;
    for (Vec3& vertex : vertices) {
        if (vertex.y > 0 && vertex.z < -CUT_OFFSET) vertex.z = -CUT_OFFSET + 0.001f;
    }
    show(vertices, "ring_making_1_half_cut");
    vertices = CutAt(original, -CUT_OFFSET, CUT_OFFSET);
    show(vertices, "ring_making_2_cut");

    nut->SetEulerAngles({0, 90, 0});
    camera->node->SetPosition({-0.6f, 0.6f, 0});
    camera->node->SetEulerAngles({5, 90, 0});
    constexpr float DEPTH = RING_RADIUS + 0.003f;
    for (Vec3& vertex : vertices) {
        const float radius = glm::length(Vec2(vertex));
        if (radius > DEPTH) vertex = Vec3(Vec2(vertex) * (DEPTH / radius), vertex.z);
    }
    show(vertices, "ring_making_3_ground");
    const float zScale = (2 * (CUT_OFFSET - 0.001f)) / RING_WIDTH;
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = Vec3(Vec2(ring.vertices[i]), ring.vertices[i].z * zScale);
    mesh->Edit().normals = ring.normals;
    mesh->Edit().vertices = vertices;
    nut->GetInChildren<MeshRenderer>()->OwnMaterial(0)->SetFloat("_DirtyOpaque", 0);
    TakePicture("ring_making_4_ring");
}

}  // namespace
}  // namespace bauble
