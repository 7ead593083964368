#include "content/steps/assembly/holders_and_gems.h"

#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

namespace bauble {
namespace {

// The highest point of the node's renderers, in its own space.
float Top(Ref<Node> root) {
    float top = -INFINITY;
    for (Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>(Search::All)) {
        const Mat4 toRoot = glm::inverse(root->LocalToWorld()) * renderer->node->LocalToWorld();
        for (Vec3 vertex : renderer->mesh->Data().vertices)
            top = std::max(top, Vec3(toRoot * Vec4(vertex, 1)).y);
    }
    return top;
}

using HoldersAndGemsTest = GameTest;

// A gem at its holder's origin, where the holder takes it, shows its table above every claw and collar.
TEST_F(HoldersAndGemsTest, EveryGemStandsAboveEveryHoldersSetting) {
    float highestSetting = -INFINITY;
    for (int id = 0; id < assembly::HOLDER_COUNT; ++id)
        highestSetting = std::max(highestSetting, Top(Assets::LoadTemplate(assembly::HolderKey(id))));
    for (int id = 0; id < assembly::GEM_COUNT; ++id) {
        EXPECT_GT(Top(Assets::LoadTemplate(assembly::GemKey(id))), highestSetting + 0.0005f) << id;
    }
}

}  // namespace
}  // namespace bauble
