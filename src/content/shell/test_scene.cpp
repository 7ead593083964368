// The developers' scene "Test", which no day leads to, and the debug settings, which ship switched off.
#include "content/kit/materials.h"
#include "content/kit/parts.h"
#include "content/kit/shapes.h"
#include "content/stage/stage.h"
#include "platform/feedback/position_feedback.h"
#include "platform/render/camera.h"
#include "shell/debug/common_debug_data.h"
#include "shell/debug/efps.h"
#include "shell/debug/test_components.h"

namespace bauble {
namespace {

using namespace kit;

Asset<KR::Core::DebugSettings> DebugSettingsAsset() {
    auto settings = MakeAsset<KR::Core::DebugSettings>();
    settings->isEnabled = false;
    settings->moduleDatas.push_back(std::make_shared<CommonDebugData>());
    return settings;
}

// A small green glass bottle with a neck and a lip, standing on its base.
Ref<Node> TestBottle() {
    const Outline profile{{0, 0},          {0.028f, 0},      {0.032f, 0.006f}, {0.032f, 0.07f},
                          {0.026f, 0.09f}, {0.011f, 0.105f}, {0.011f, 0.13f},  {0.014f, 0.134f},
                          {0.011f, 0.14f}, {0, 0.14f}};
    return AddPart(nullptr, "Bottle", Lathe(RoundCorners(profile, 0.004f)), Glass(Color::Hex(0x7FD6A0)))
        ->node;
}

// A bead on the bench that shakes for half a second when its player plays.
Ref<FeedbackPlayer> ShakingBead(std::string name, Vec3 position, Color color) {
    Ref<MeshRenderer> bead = AddPart(nullptr, std::move(name), Sphere(0.008f), Paint(color));
    bead->node->SetPosition(position);
    Ref<FeedbackPlayer> player = bead->node->Add<FeedbackPlayer>();
    Ref<PositionFeedback> shake = bead->node->Add<PositionFeedback>();
    shake->SetAnimatedTarget(bead->node);
    shake->duration = 0.5f;
    return player;
}

void TestScene() {
    Ref<Camera> camera = AddWith<Camera>(nullptr, "Main Camera", stage::BENCH_VIEW);
    camera->node->tag = "MainCamera";
    camera->fieldOfView = stage::FIELD_OF_VIEW;
    AddCopy(nullptr, stage::WORKBENCH);

    Ref<Node> tests = AddNode(nullptr, "Tests");
    tests->Add<EFPS>();
    tests->Add<StaticTest>();
    Ref<born2> maker = tests->Add<born2>();
    maker->bottle = Assets::LoadTemplate("TestBottle");
    maker->pos = AddNode(nullptr, "Bottle Spot", {{0, stage::BENCH_TOP, 0.06f}});

    // The keys A, S and D shake the beads from left to right.
    Ref<KeyTest> keys = tests->Add<KeyTest>();
    const float beadHeight = stage::BENCH_TOP + 0.008f;
    keys->color1 = ShakingBead("Red Bead", {-0.05f, beadHeight, 0.025f}, Color::Hex(0xF06A6A));
    keys->color2 = ShakingBead("Green Bead", {-0.05f, beadHeight, 0}, Color::Hex(0x6AD08A));
    keys->color3 = ShakingBead("Blue Bead", {-0.05f, beadHeight, -0.025f}, Color::Hex(0x6A9AF0));

    Ref<Node> meshes = AddNode(nullptr, "Meshes", {{0, stage::BENCH_TOP + 0.006f, -0.06f}});
    meshes->Add<TestMesh>();
    Ref<MeshRenderer> nut = AddPart(meshes, "Nut", Cylinder(0.02f, 0.012f, 0.002f, 6), Metal(STEEL_METAL));
    nut->node->Add<VertexTest>();
}

const Registration content([] {
    Assets::Add<KR::Core::DebugSettings>(KR::Core::DebugSettings::RESOURCE_PATH, DebugSettingsAsset);
    Assets::AddTemplate("TestBottle", TestBottle);
    Assets::AddScene("Scenes/Test", TestScene);
});

}  // namespace
}  // namespace bauble
