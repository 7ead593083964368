/*
 * Loads the saw and grinder models by their id in the configs and measures their vertices in the
 * model's own space, where the tool's contact point is y = 0. ForEachVertex feeds both geometry
 * tests, which keep the lowest vertex seen and compare it with zero. The picture test then sets
 * the same models over a nut or the ring at working height, so a wrong origin shows there as a gap
 * or an overlap.
 */
#include "content/tools/tools.h"

#include "content/kit/parts.h"
#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"
#include "platform/render/camera.h"
#include "steps/items/item_lists.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using namespace tools;

// Every vertex of the renderers under the node, in its space.
template <class Visit>
void ForEachVertex(Ref<Node> root, Visit visit) {
    for (Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>(Search::All)) {
        // Renderer space to world, then world back to the root: the numbers do not depend on where
        // the root stands, but do include the offsets and scales of the nodes between.
        const Mat4 toRoot = glm::inverse(root->LocalToWorld()) * renderer->node->LocalToWorld();
        for (Vec3 vertex : renderer->mesh->Data().vertices)
            visit(renderer->node->name, Vec3(toRoot * Vec4(vertex, 1)));
    }
}

using ToolsTest = GameTest;

TEST_F(ToolsTest, OnlyASawsBladeEntersTheNut) {
    const Asset<SawConfig> config = Assets::Load<SawConfig>(SawConfig::KEY);
    const std::set<std::string> blades{"Blade", "Blades", "Chain", "Bar", "Disc", "Beam"};
    for (int id = 0; id < std::ssize(SAWS); ++id) {
        SCOPED_TRACE(SAWS[id]);
        // An assertion and not an expectation, because the next line dereferences the item.
        ASSERT_NE(config->GetSawItemById(id), nullptr);
        const Ref<Node> saw = Assets::LoadTemplate(config->GetSawItemById(id)->ModelRef);
        EXPECT_EQ(saw->name, SAWS[id]);
        ASSERT_TRUE(saw->Find("SparkPoint"));
        // If no part bears a blade name, this stays 1 and the check against 0 fails, so a renamed
        // part cannot pass unnoticed.
        float lowest = 1;
        int cutting = 0;
        ForEachVertex(saw, [&](const std::string& part, Vec3 vertex) {
            if (blades.contains(part)) {
                lowest = std::min(lowest, vertex.y);
                // The comparison adds 0 or 1, counting blade vertices within 0.05 of the plane x =
                // 0.
                cutting += std::abs(vertex.x) < 0.05f;
            } else if (std::abs(vertex.x) <= SAW_CLEAR_X && vertex.y <= SAW_CLEAR_Y) {
                // Both limits must be broken at once: a body may cross x = 0 above SAW_CLEAR_Y, or
                // hang low beyond SAW_CLEAR_X.
                ADD_FAILURE() << part << " reaches " << vertex.x << ", " << vertex.y;
            }
        });
        EXPECT_NEAR(lowest, 0, 0.0005f) << "the teeth are the origin";
        EXPECT_GT(cutting, 0);
    }
}

TEST_F(ToolsTest, GrindersRestOnTheirWheelsAndCarryWhatTheirEffectsNeed) {
    const Asset<AbraserConfig> config = Assets::Load<AbraserConfig>(AbraserConfig::KEY);
    for (int id = 0; id < std::ssize(GRINDERS); ++id) {
        SCOPED_TRACE(GRINDERS[id]);
        ASSERT_NE(config->GetSawItemById(id), nullptr);
        const Ref<Node> grinder = Assets::LoadTemplate(config->GetSawItemById(id)->ModelRef);
        ASSERT_TRUE(grinder->Find("SparkPoint"));
        float lowest = 1;
        ForEachVertex(grinder, [&](const std::string&, Vec3 vertex) { lowest = std::min(lowest, vertex.y); });
        EXPECT_NEAR(lowest, 0, 0.0008f);
    }
    // The indices below pick grinders by their place in GRINDERS, so reordering that list moves
    // these checks to other models.
    const Ref<Node> party = Assets::LoadTemplate(GRINDERS[3]);
    EXPECT_EQ(party->Find("Grinder")->Get<MeshRenderer>()->materials.size(), 4u);
    EXPECT_TRUE(party->Find("Grinder/Particle"));
    const Ref<Node> lamps = Assets::LoadTemplate(GRINDERS[4])->Find("Lamps");
    EXPECT_EQ(lamps->Find("Lit")->ChildCount(), lamps->Find("Unlit")->ChildCount());
    const Ref<Node> face = Assets::LoadTemplate(GRINDERS[5])->Find("Grinder");
    EXPECT_TRUE(face->Get<MeshRenderer>()->materials.at(2)->MainTexture());
    EXPECT_TRUE(face->Find("FaintParticle"));
}

// At the heights the steps use: the nut's axis 0.5435 up while it is cut, the saw just above it; then the
// ring's axis along x and a grinder coming down on it.
TEST_F(ToolsTest, Pictures) {
    StartPictures(540, 960);
    kit::AddCopy(nullptr, stage::WORKBENCH);
    constexpr float AXIS = 0.5435f;
    Ref<Camera> camera = kit::AddWith<Camera>(nullptr, "Camera");
    camera->fieldOfView = 36;
    const auto shoot = [&](const std::string& name, float z) {
        camera->node->SetPosition({-0.6f, 0.64f, z});
        camera->node->SetEulerAngles({8, 90, 0});
        TakePicture(name + "_side");
        // Equal steps of 0.44 back along x and z put the subject on the 45 degree line of the yaw
        // set next.
        camera->node->SetPosition({-0.44f, 0.76f, z - 0.44f});
        camera->node->SetEulerAngles({17, 45, 0});
        TakePicture(name + "_three_quarter");
    };
    // One at a time, in the middle of the mat.
    const auto show = [&](const std::string& name, std::vector<Ref<Node>> models) {
        shoot(name, 0);
        // The frame run after the loop lets the destroyed pair go before the next one is
        // photographed.
        for (Ref<Node> model : models) model->Destroy();
        RunFrames(1);
    };
    for (const char* saw : SAWS) {
        show(saw, {kit::AddCopy(nullptr, workpieces::NUTS[0].key, {{0, AXIS, 0}}),
                   kit::AddCopy(nullptr, saw, {{0, 0.6f, -workpieces::CUT_OFFSET}})});
    }
    for (const char* grinder : GRINDERS) {
        // The yaw of 90 turns the ring's axis from z to x. The grinder's contact point sits at
        // 0.5435 + 0.045 = 0.5885, half a ring width back along x.
        show(grinder, {kit::AddCopy(nullptr, workpieces::FINAL_RING, {{0, AXIS, 0}, {0, 90, 0}}),
                       kit::AddCopy(nullptr, grinder, {{-workpieces::RING_WIDTH / 2, AXIS + 0.045f, 0}})});
    }
}

}  // namespace
}  // namespace bauble
