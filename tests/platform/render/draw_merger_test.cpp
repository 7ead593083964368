#include "platform/render/draw_merger.h"

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/models.h"
#include "support/pictures.h"

namespace bauble {
namespace {

// A lit room of small things that share materials: a ring of glass pieces that overlap one another, some of
// them mirrored, in front of matte and satin boxes among which a differently painted one stands, and one
// box with a see-through coat over it.
class Merging : public GameTest {
protected:
    Merging() {
        StartPictures(160, 200);
        camera->node->SetPosition({0, 1.2f, -5});
        camera->node->SetEulerAngles({12, 0, 0});
        camera->backgroundColor = Color::Hex(0x303040);
        for (int i = 0; i < 12; ++i) {
            const float angle = 30.f * i;
            const Vec3 place = Euler(0, angle, 0) * Vec3(0, 0.4f * (i % 3), 0.9f);
            const Vec3 scale = i % 4 == 0 ? Vec3(-1, 1, 1) : ONE;
            AddModel(kit::RoundedBox({0.7f, 0.5f, 0.08f}, 0.03f), glass, place, {10.f * i, angle, 0}, scale);
        }
        for (int i = 0; i < 6; ++i) {
            const Vec3 place(-1.6f + 0.64f * i, -0.6f, 1.5f - 0.2f * i);
            AddModel(kit::RoundedBox(Vec3(0.5f), 0.06f), i % 2 ? matte : satin, place, {0, 25.f * i, 0});
        }
        AddModel(kit::Sphere(0.3f), kit::Matte(Color::Hex(0x80E0A0)), {0.3f, -0.5f, 0.8f}, {});
        Ref<MeshRenderer> coated = AddModel(kit::Sphere(0.3f), matte, {-0.5f, 0.9f, 2.2f}, {});
        coated->materials.push_back(kit::Unlit(Color::Hex(0xFF4060, 0.5f)));
    }

    void SetMerging(bool merges) {
        for (const Asset<Material>& material : {glass, matte, satin}) material->mergesRuns = merges;
    }

    Asset<Material> glass = kit::Glass(Color::Hex(0x7FD6C2), 0.06f);
    Asset<Material> matte = kit::Matte(Color::Hex(0xF0C0A0));
    Asset<Material> satin = kit::Paint(Color::Hex(0xA0B0F0), 0.4f);
    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
};

TEST_F(Merging, ShowsWhatEachDrawShowedInFewerCalls) {
    SetMerging(false);
    const Asset<Texture> apart = TakePicture("apart");
    const int apartCalls = Graphics::DrawCalls();
    SetMerging(true);
    const Asset<Texture> merged = TakePicture("merged");
    const int mergedCalls = Graphics::DrawCalls();

    // Each glass piece is two draws and a shadow, each box a draw and a shadow.
    EXPECT_LT(mergedCalls * 3, apartCalls) << mergedCalls << " of " << apartCalls;
    const std::vector<Color> before = apart->GetPixels(), after = merged->GetPixels();
    int differing = 0;
    float largest = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const float distance = ColorDistance(before[i], after[i]);
        largest = std::max(largest, distance);
        differing += distance > 1.5f / 255;
    }
    EXPECT_LE(differing, 0) << "largest difference " << largest * 255;
}

// What stays where it is keeps its merged mesh from pass to pass, unmade and not uploaded again; what moves
// is merged anew into the mesh that it had, and a mesh that no pass draws any more serves the next new run.
TEST_F(Merging, KeepsAMergedMeshWhileItsItemsStayPut) {
    DrawMerger merger;
    const Asset<Mesh> piece = kit::RoundedBox(Vec3(0.2f), 0.02f).ToMesh();
    DrawList items;
    for (float x : {0.f, 1.f, 2.f})
        items.push_back(
            {.mesh = piece.Get(), .material = matte.Get(), .matrix = Compose({x, 0, 0}, Quat(), ONE)});
    const auto mergeAll = [&] {
        merger.Reset();
        const DrawList merged = merger.MergeAll(items);
        EXPECT_EQ(merged.size(), 1u);
        return merged.front().mesh;
    };
    const Mesh* first = mergeAll();
    EXPECT_EQ(first->VertexCount(), 3 * piece->VertexCount());
    const uint64_t version = first->Version();
    EXPECT_EQ(mergeAll(), first);
    EXPECT_EQ(first->Version(), version);

    items.back().matrix = Compose({3, 0, 0}, Quat(), ONE);
    const Mesh* moved = mergeAll();
    EXPECT_FLOAT_EQ(moved->GetBounds().max.x, 3 + piece->GetBounds().max.x);
    EXPECT_NE(moved, first);
    // An edit of a mesh is a change too.
    const uint64_t movedVersion = moved->Version();
    piece->Edit();
    const Mesh* edited = mergeAll();
    EXPECT_EQ(edited, moved);
    EXPECT_NE(edited->Version(), movedVersion);

    for (uint64_t i = 0; i <= DrawMerger::KEPT_PASSES; ++i) merger.Reset();
    items.pop_back();
    const Mesh* again = mergeAll();
    EXPECT_TRUE(again == first || again == moved || again == edited);
    EXPECT_EQ(again->VertexCount(), 2 * piece->VertexCount());
}

}  // namespace
}  // namespace bauble
