// The marble step: a round tank of water on the bench, the polish bottle above it, the stirring needle and
// the dip path, which leads to the drying step (drying_step.h). The tank's own space has x to the right of
// the screen and z away from the camera, so that the water's picture, the needle and the finger agree.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/paint/drying_step.h"
#include "content/steps/paint/paint_stage.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "steps/marble/circle_fluids_controller.h"
#include "steps/marble/marble_step.h"
#include "steps/marble/pouring_controller.h"
#include "steps/marble/stable_fluids.h"
#include "steps/marble/stiring_controller.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float TANK_RADIUS = 0.11f;
constexpr float TANK_HEIGHT = 0.075f;
constexpr float WATER_DIAMETER = 2 * (TANK_RADIUS - 0.004f);
const Vec3 TANK_POSITION{0.03f, stage::BENCH_TOP, 0};
constexpr float WATER_HEIGHT = TANK_HEIGHT - 0.012f;
// From -0.5 to 0.5 across the water, in the tank's space, the needle's and the picture's measure.
const Vec3 TANK_SPACE_ANGLES{0, 90, 0};
// Where the ring waits over the water and how deep it goes in.
constexpr float HOVER_HEIGHT = 0.1f;
constexpr float DIP_DEPTH = 0.016f;
// The picture's width on the ring. The ring spans the middle of the water, where the polish was poured,
// wearing from its top and bottom out to its sides the colours that floated from the tank's middle out to
// where the rings of polish end; the picture across the whole tank would leave its sides bare.
constexpr float UV_WIDTH = 0.6f * WATER_DIAMETER;
// Software drawing is slow, and the flow looks the same from 128 texels.
constexpr int RESOLUTION = 256;
constexpr int SOFTWARE_RESOLUTION = 128;

const kit::Pose MARBLE_VIEW{TANK_POSITION + Vec3(-0.43f, 0.56f, 0), {52, 90, 0}};
constexpr float MARBLE_FIELD_OF_VIEW = 44;

constexpr float STIR_FORCE = 320;
constexpr float STIR_EXPONENT = 40000;
const Color CLEAN_WATER = Color::Hex(0xBFEAF5, 0.0f);

struct Polish {
    Color from;
    Color to;
};

// By colour id; the last four run through a gradient from the middle of each drop outwards.
const std::array<Polish, 10> POLISHES = {{
    {Color::Hex(0xFF5C9D), Color::Hex(0xFF5C9D)},
    {Color::Hex(0x58C2FF), Color::Hex(0x58C2FF)},
    {Color::Hex(0xFFC83D), Color::Hex(0xFFC83D)},
    {Color::Hex(0x4CD964), Color::Hex(0x4CD964)},
    {Color::Hex(0x9470F2), Color::Hex(0x9470F2)},
    {Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF)},
    {Color::Hex(0xFF6B5E), Color::Hex(0xFFC83D)},
    {Color::Hex(0x2EC4B6), Color::Hex(0x9470F2)},
    {Color::Hex(0xFFB5D0), Color::Hex(0x58C2FF)},
    {Color::Hex(0x3D7BF2), Color::Hex(0xFF5C9D)},
}};

Asset<PouringConfig> Polishes() {
    Asset<PouringConfig> config = MakeAsset<PouringConfig>();
    for (const Polish& polish : POLISHES) {
        Asset<PouringColorConfig> color = MakeAsset<PouringColorConfig>();
        color->paintColor = polish.from;
        color->IsGradientColor = polish.from != polish.to;
        if (color->IsGradientColor) {
            color->ColorGradient = Gradient({{0, polish.from}, {1, polish.to}});
            Asset<Texture> strip = MakeAsset<Texture>(64, 1);
            for (int x = 0; x < 64; ++x) strip->SetPixel(x, 0, color->ColorGradient.Evaluate(x / 63.f));
            color->GradientTexture = strip;
        }
        config->colors.push_back(color);
    }
    config->dropletSpreadAnimation = Curve::Smooth({{0, 0}, {0.35f, 0.7f}, {1, 1}});
    return config;
}

Asset<HorizontalScrollMenuConfig> PolishMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::MarbleColor;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 0; id < std::ssize(POLISHES); ++id) {
        config->menuItemDatas.push_back({.Id = id, .IconSpriteRef = fmt::format("unlocks/Marble_{}", id)});
    }
    return config;
}

Asset<MarblePaintingConfig> Tank() {
    Asset<MarblePaintingConfig> config = MakeAsset<MarblePaintingConfig>();
    config->resolution = Graphics::IsSoftwareRenderer() ? SOFTWARE_RESOLUTION : RESOLUTION;
    config->initialColor = CLEAN_WATER;
    // Gentle enough that a swirl of the needle draws the rings into swirls rather than stirring them into
    // one colour, and close about the needle.
    config->stirForce = STIR_FORCE;
    config->exponent = STIR_EXPONENT;
    config->circleFluidsMaterial = Paint(Color::Hex(0x8FD3E8), 0.08f);
    config->circleFluidsMaterial->shader = "marble_rings";
    config->stableFluidsMaterial = Paint(Color::Hex(0x8FD3E8), 0.08f);
    config->stableFluidsMaterial->shader = "marble_water";
    config->waterSurfaceTexture = MakeAsset<Texture>(config->resolution, config->resolution);
    config->waterSurfaceTexture->Fill(CLEAN_WATER);
    config->stableFluidsMaterial->SetMainTexture(config->waterSurfaceTexture);
    config->nailTexture = MakeAsset<Texture>(config->resolution, config->resolution);
    return config;
}

// A flat disc facing up in rings of vertices, its UVs laid across its diameter. Its blend shape "Dip" is the
// dent that a workpiece going in leaves, with a swell around it.
Asset<Mesh> WaterDisc(float diameter) {
    constexpr int SIDES = 64, RINGS = 12;
    constexpr float DENT = 0.012f;
    MeshData disc;
    BlendShape dip{.name = "Dip"};
    disc.vertices.push_back({0, 0, 0});
    for (int ring = 1; ring <= RINGS; ++ring) {
        for (int i = 0; i < SIDES; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / SIDES;
            const float radius = 0.5f * diameter * static_cast<float>(ring) / RINGS;
            disc.vertices.push_back(radius * Vec3(std::cos(angle), 0, std::sin(angle)));
        }
    }
    for (const Vec3& vertex : disc.vertices) {
        disc.normals.push_back({0, 1, 0});
        disc.tangents.push_back({1, 0, 0, 1});
        disc.uv.push_back({vertex.x / diameter + 0.5f, vertex.z / diameter + 0.5f});
        const float r = glm::length(vertex) / (0.5f * diameter);
        const float edge = r < 1 ? 1 : 0;
        dip.deltaVertices.push_back(
            {0, edge * DENT * (0.35f * std::sin(3 * PI * r) - std::exp(-12 * r * r)), 0});
        dip.deltaNormals.push_back({0, 0, 0});
        dip.deltaTangents.push_back({0, 0, 0});
    }
    disc.blendShapes.push_back(std::move(dip));
    std::vector<uint32_t>& triangles = disc.submeshes.emplace_back();
    const auto at = [](int ring, int i) {
        return ring == 0 ? 0u : uint32_t(1 + (ring - 1) * SIDES + (i % SIDES));
    };
    for (int i = 0; i < SIDES; ++i) triangles.insert(triangles.end(), {0, at(1, i + 1), at(1, i)});
    for (int ring = 1; ring < RINGS; ++ring) {
        for (int i = 0; i < SIDES; ++i) {
            triangles.insert(triangles.end(), {at(ring, i), at(ring, i + 1), at(ring + 1, i + 1)});
            triangles.insert(triangles.end(), {at(ring, i), at(ring + 1, i + 1), at(ring + 1, i)});
        }
    }
    return MakeAsset<Mesh>(std::move(disc));
}

// A bottle of nail polish, its brush cap up, that tips to let a drop fall.
Ref<Node> AddBottle(Ref<Node> parent, Asset<PouringConfig> polishes) {
    Ref<Node> bottle = AddNode(parent, "Bottle", {{-0.02f, 0.16f, 0.03f}, {0, 0, -25}});
    const Shape glass = RoundedBox({0.034f, 0.036f, 0.034f}, 0.01f, 4);
    AddPart(bottle, "Glass", glass, Glass(Color::Hex(0xFFFFFF, 0.35f), 0.1f));
    Ref<MeshRenderer> liquid =
        AddPart(bottle, "Polish", RoundedBox({0.028f, 0.026f, 0.028f}, 0.008f, 3).Moved({0, -0.003f, 0}),
                Paint(POLISHES[0].from, 0.2f));
    AddPart(bottle, "Cap", Cylinder(0.008f, 0.034f, 0.002f, 20).Moved({0, 0.035f, 0}), Paint(INK, 0.35f));
    Ref<PouringToolLiquidView> colour = bottle->Add<PouringToolLiquidView>();
    colour->renderer = liquid;

    Ref<Animator> animator = bottle->Add<Animator>();
    Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
    controller->AddEmptyState("BottleIdle");
    controller
        ->AddState(MakeClip("BottleDrip", 0.5f, Loop::No,
                            [](auto& pose, float time) {
                                pose.Turn("", {0, 0, -30 * std::sin(PI * time / 0.5f)});
                            }))
        .next = "BottleIdle";
    controller
        ->AddState(MakeClip("ChangeColor", 0.4f, Loop::No,
                            [](auto& pose, float time) {
                                pose.Turn("", {0, 12 * std::sin(2 * PI * time / 0.4f), 0});
                            }))
        .next = "BottleIdle";
    controller->AddTrigger("Drip", "BottleDrip");
    controller->AddTrigger("ChangeColor", "ChangeColor");
    animator->controller = controller;
    Ref<PouringToolView> view = bottle->Add<PouringToolView>();
    view->config = polishes;
    view->animator = animator;
    return bottle;
}

// The needle's base follows the stirring place across the water; its rod comes down from a slant.
Ref<Node> AddNeedle(Ref<Node> tankSpace, Asset<StiringConfig> tuning) {
    Ref<Node> space = AddNode(tankSpace, "NeedleSpace", {{0, WATER_HEIGHT, 0}, {}, Vec3(WATER_DIAMETER)});
    Ref<Node> needle = AddNode(space, "Needle");
    Ref<StiringToolView> view = needle->Add<StiringToolView>();
    view->config = tuning;
    view->needleTransform = AddNode(needle, "Rod", {{}, tuning->topRotation, Vec3(1 / WATER_DIAMETER)});
    // Along z from its tip, with a pearl to hold it by.
    AddPart(view->needleTransform, "Shaft",
            Cylinder(0.0022f, 0.16f, 0.0005f, 12).Turned({90, 0, 0}).Moved({0, 0, 0.08f}),
            Metal(STEEL_METAL));
    AddPart(view->needleTransform, "Pearl", Sphere(0.007f).Moved({0, 0, 0.165f}), Paint(PINK, 0.2f));
    return needle;
}

Ref<Node> AddTank(Ref<Node> root) {
    Ref<Node> tank = AddNode(root, "Tank", {TANK_POSITION});
    // Up the outside and down the inside, to a floor above the bench.
    const Shape wall = Lathe({{0, 0},
                              {TANK_RADIUS - 0.004f, 0},
                              {TANK_RADIUS, 0.004f},
                              {TANK_RADIUS, TANK_HEIGHT},
                              {TANK_RADIUS - 0.006f, TANK_HEIGHT},
                              {TANK_RADIUS - 0.006f, 0.006f},
                              {0, 0.006f}},
                             48);
    AddPart(tank, "Wall", wall, Paint(MINT, 0.3f));
    AddPart(tank, "Rim", Torus(TANK_RADIUS - 0.003f, 0.0035f, 48, 10).Moved({0, TANK_HEIGHT, 0}),
            Paint(WHITE, 0.25f));
    return tank;
}

Ref<Node> MarbleStepTemplate() {
    Ref<Node> root = Node::Create("MarbleStep");
    root->SetActive(false);
    Ref<MarbleStep> step = root->Add<MarbleStep>();
    const Asset<MarblePaintingConfig> tank = Tank();
    const Asset<PouringConfig> polishes = Polishes();
    step->pouringConfig = polishes;
    step->pouringMenuConfig = PolishMenu();
    step->UVWidth = UV_WIDTH;
    step->marbleMaterial = MakeAsset<Material>("marble");
    step->marbleMaterial->MakeTransparent();
    step->marbleMaterial->queue = RenderQueue::OVERLAY;
    step->marbleMaterial->SetFloat("_Roughness", 0.15f);
    step->blurMaterial = MakeAsset<Material>("marble_blur");

    Ref<Node> tankNode = AddTank(root);
    step->opaqueObjectContainer = tankNode;
    Ref<Node> tankSpace = AddNode(tankNode, "TankSpace", {{}, TANK_SPACE_ANGLES});

    Ref<MarblePaintingController> hub = root->Add<MarblePaintingController>();
    hub->config = tank;
    Ref<SkinnedMeshRenderer> water =
        AddNode(tankSpace, "Water", {{0, WATER_HEIGHT, 0}})->Add<SkinnedMeshRenderer>();
    water->node->Add<DippingFluidView>()->skinnedMesh = water;
    water->mesh = WaterDisc(WATER_DIAMETER);
    water->materials = {tank->circleFluidsMaterial};
    water->castsShadow = false;
    Ref<PouringSurfaceWaveView> wave = water->node->Add<PouringSurfaceWaveView>();
    wave->waveAnimation = Curve::Smooth({{0, 0}, {0.15f, 1.2f}, {0.4f, -0.8f}, {0.7f, 0.3f}, {1, 0}});
    hub->surfaceRenderer = water;
    // The body of the water, its top below the surface, which rocks.
    constexpr float BODY_TOP = WATER_HEIGHT - 0.006f, BODY_BOTTOM = 0.007f;
    hub->liquid =
        AddPart(tankSpace, "Liquid",
                Cylinder(TANK_RADIUS - 0.007f, BODY_TOP - BODY_BOTTOM, 0, 48).Moved({0, BODY_BOTTOM, 0}),
                Paint(Color::Hex(0x8FD3E8), 0.1f))
            ->node;
    step->marblePaintingController = hub;

    root->Add<StableFluids::Fluid>()->config = tank;
    Ref<CircleFluidsController> rings = root->Add<CircleFluidsController>();
    rings->config = tank;
    rings->pouringConfig = polishes;
    rings->fluidRenderer = water;

    Ref<PouringController> pouring = root->Add<PouringController>();
    pouring->config = polishes;
    pouring->tool = AddBottle(tankNode, polishes);

    Asset<StiringConfig> tuning = MakeAsset<StiringConfig>();
    tuning->heightChangeAnimation = Curve::Smooth({{0, 0}, {1, 1}});
    Ref<StiringController> stirring = root->Add<StiringController>();
    stirring->config = tuning;
    stirring->tool = AddNeedle(tankSpace, tuning);

    Asset<DippingConfig> dipping = MakeAsset<DippingConfig>();
    dipping->fluidBlendShapeAnimation = Curve::Smooth({{0, 0}, {1.6f, 0}, {2.2f, 1}, {3.2f, 1}, {4, 0}});
    root->Add<DippingController>()->config = dipping;
    Ref<ObjectiveDipping> path = root->Add<ObjectiveDipping>();
    path->pathPoints = {AddNode(tankSpace, "AboveTank", {{0, WATER_HEIGHT + HOVER_HEIGHT, 0}}),
                        AddNode(tankSpace, "InWater", {{0, WATER_HEIGHT - DIP_DEPTH, 0}})};
    Ref<ParticleSystem> drops = AddParticles(root, "WaterDrop", "");
    drops->burstCount = 14;
    drops->startLifetime = {0.4f, 0.7f};
    drops->startSpeed = {0.02f, 0.08f};
    drops->startSize = {0.002f, 0.004f};
    drops->gravity = {0, -0.6f, 0};
    drops->shape = {.kind = EmitterShape::Kind::Disc, .radius = 0.03f};
    drops->simulationSpace = ParticleSystem::Space::World;
    path->waterDrop = drops;
    step->objectiveDipping = path;
    step->targetSlot = path->pathPoints[0];

    step->nextStep = AddDryingStep(root);

    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(root, "Camera", MARBLE_VIEW);
    camera->fieldOfView = MARBLE_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

// A hand that taps the water, and one that points at the colour menu.
Ref<Node> AddHand(Ref<Node> parent, std::string name, const Place& place) {
    Ref<Node> tip = AddRect(parent, std::move(name), place)->node;
    AddPicture(tip, "Hand", Cover(), "ui/hand")->node->Add<Animator>()->controller =
        MakeController(MakeClip("tap", 1.1f, Loop::Yes, [](auto& pose, float time) {
            const float press = std::pow(std::sin(PI * time / 1.1f), 2.f);
            pose.Slide("", {-14 * press, 30 * press});
        }));
    tip->SetActive(false);
    return tip;
}

Ref<Node> MarblePaintingWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_MarblePaintingWindow")->node;
    Ref<MarblePaintingWindow> window = root->Add<MarblePaintingWindow>();
    Ref<HorizontalScrollMenu> menu = AddItemMenu(root, "PolishMenu");
    // The first colour, the one that pours, stays first.
    menu->enableReverseMenu = false;
    window->chooseObjectiveMenu = menu;
    // In the lowest 30 % of the screen, where a tap pours nothing.
    window->doneButton = AddButton(root, "Done", At({1, 0}, {-230, 550}, {340, 150}), "DONE");
    window->clickMenuTip = AddHand(root, "MenuTip", At({0, 0}, {270, 160}, {150, 150}));
    window->clickMenuTipText =
        GameWritten(AddLabel(window->clickMenuTip, "Text", Top({0, 60}, {400, 80}), "", TIP));
    window->tapTip = AddHand(root, "TapTip", Middle({60, 80}, {200, 200}));
    window->tapTipText = GameWritten(AddLabel(window->tapTip, "Text", Top({0, 80}, {500, 80}), "", TIP));
    return root;
}

const Registration content([] {
    Assets::AddTemplate("MarbleStep", MarbleStepTemplate);
    Assets::AddTemplate("UI_MarblePaintingWindow", MarblePaintingWindowTemplate);
});

}  // namespace
}  // namespace bauble
