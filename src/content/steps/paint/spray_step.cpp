// The spray step, its can, its 22 paints and its window. The ring turns where the show will hold it, a
// little further back, and the can slides on a pane in front of it, below the ring's line of sight, leaning
// back to spray up at the ring where the finger points.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/paint/paint_stage.h"
#include "platform/physics/collider.h"
#include "steps/spray/spray_color_step.h"

namespace bauble {
namespace {

using namespace kit;

enum class Finish { Matt, Metallic, Glow, Glitter };

struct PaintKind {
    Color color;
    Finish finish;
};

// By id, in the colours of their pictures.
const std::array<PaintKind, 22> PAINTS = {{
    {Color::Hex(0xFF5C9D), Finish::Matt},     {Color::Hex(0xFFC83D), Finish::Metallic},
    {Color::Hex(0x58C2FF), Finish::Matt},     {Color::Hex(0x4CD964), Finish::Glitter},
    {Color::Hex(0x9470F2), Finish::Matt},     {Color::Hex(0xFF6B5E), Finish::Metallic},
    {Color::Hex(0xFFB5D0), Finish::Glow},     {Color::Hex(0xA8EDD5), Finish::Glitter},
    {Color::Hex(0xFF9F38), Finish::Metallic}, {Color::Hex(0x2EC4B6), Finish::Glow},
    {Color::Hex(0xC9B6FF), Finish::Matt},     {Color::Hex(0xFFF06A), Finish::Glitter},
    {Color::Hex(0x3D7BF2), Finish::Metallic}, {Color::Hex(0xB6E85A), Finish::Glow},
    {Color::Hex(0xD65CFF), Finish::Glitter},  {Color::Hex(0xFFFFFF), Finish::Matt},
    {Color::Hex(0xA0522D), Finish::Metallic}, {Color::Hex(0x3A3A4A), Finish::Glitter},
    {Color::Hex(0xD5DAE6), Finish::Metallic}, {Color::Hex(0xE6B85C), Finish::Glitter},
    {Color::Hex(0xE8344E), Finish::Glow},     {Color::Hex(0x6A4FE0), Finish::Glitter},
}};

std::string PaintKey(int id) { return fmt::format("Sprays/Paint_{}", id); }

// Metal in x, gloss in y, glitter in z; w is the cover, which is always whole.
Vec4 ParamsOf(Finish finish) {
    switch (finish) {
        case Finish::Matt: return {0, 0.15f, 0, 1};
        case Finish::Metallic: return {1, 0.85f, 0, 1};
        case Finish::Glow: return {0, 0.6f, 0, 1};
        case Finish::Glitter: return {0.35f, 0.75f, 1, 1};
    }
    return {};
}

Asset<Material> CanPaint(const PaintKind& kind) {
    Asset<Material> material = MakeAsset<Material>("can_paint");
    material->SetMainColor(kind.color);
    const Vec4 params = ParamsOf(kind.finish);
    material->SetFloat("_Metallic", params.x);
    material->SetFloat("_Roughness", glm::mix(0.8f, 0.12f, params.y));
    if (kind.finish == Finish::Glow) material->SetColor("_EmissionColor", kind.color * 0.6f);
    return material;
}

Asset<SprayConfig> Paints() {
    Asset<SprayConfig> config = MakeAsset<SprayConfig>();
    for (int id = 0; id < std::ssize(PAINTS); ++id) {
        const PaintKind& kind = PAINTS[id];
        const Color glow = kind.finish == Finish::Glow ? kind.color * 0.7f : BLACK;
        config->SprayItems.push_back({.Id = id,
                                      .sprayMaterialRef = PaintKey(id),
                                      .mainColor = kind.color,
                                      .emissionColor = glow.WithAlpha(1),
                                      .paintParam1 = ParamsOf(kind.finish),
                                      .particleColor = Lighter(kind.color, 0.25f).WithAlpha(0.55f)});
    }
    return config;
}

Asset<HorizontalScrollMenuConfig> PaintMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::Spray;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 0; id < std::ssize(PAINTS); ++id) {
        config->menuItemDatas.push_back({.Id = id, .IconSpriteRef = fmt::format("unlocks/Spray_{}", id)});
    }
    return config;
}

// A can along its z, nozzle forward, with its origin at the nozzle. Its second material is the paint band.
Ref<Spray> AddCan(Ref<Node> parent, const Pose& pose) {
    Ref<Node> can = AddNode(parent, "Spray", pose);
    Ref<Spray> spray = can->Add<Spray>();
    constexpr float RADIUS = 0.0105f, BODY = 0.05f;
    // Built along y, turned so that its top points forward.
    Ref<Node> body = AddNode(can, "Body", {{0, 0, -0.012f}, {90, 0, 0}});
    const Shape shell = Cylinder(RADIUS, BODY, 0.003f, 28).Moved({0, -BODY, 0}) +
                        Cone(RADIUS * 0.95f, RADIUS * 0.55f, 0.008f, 0.001f, 28);
    const Shape band = Cylinder(RADIUS * 1.012f, BODY * 0.6f, 0.001f, 28).Moved({0, -BODY * 0.8f, 0});
    // One submesh of the can's metal, one for the band in the paint's colour.
    Ref<MeshRenderer> renderer = AddNode(body, "Can")->Add<MeshRenderer>();
    renderer->mesh = MakeAsset<Mesh>(ToMeshData({shell, band}));
    renderer->materials = {Metal(STEEL_METAL, 0.25f), CanPaint(PAINTS[0])};
    spray->sprayMeshRenderer = renderer;
    AddPart(body, "Cap", Cylinder(0.0035f, 0.007f, 0.001f, 16).Moved({0, 0.007f, 0}), Paint(WHITE, 0.3f));

    Ref<ParticleSystem> mist = AddParticles(can, "Mist", "ui/glow");
    mist->loop = true;
    mist->emissionRate = 120;
    mist->maxParticles = 200;
    mist->node->SetLocalEulerAngles({90, 0, 0});
    mist->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.001f, .angle = 9};
    mist->startLifetime = {0.18f, 0.3f};
    mist->startSpeed = {0.4f, 0.55f};
    mist->startSize = {0.004f, 0.009f};
    mist->sizeOverLife = Curve::Linear({{0, 0.5f}, {1, 2.4f}});
    mist->alphaOverLife = Curve::Linear({{0, 0.9f}, {1, 0}});
    spray->sprayParticle = mist;

    const auto sphere = [&](const char* name) {
        Ref<PaintSphere> brush = AddWith<PaintSphere>(can, name);
        brush->radius = paint_stage::SPRAY_RADIUS;
        brush->hardness = 0.55f;
        return brush;
    };
    spray->colorPaintSphere = sphere("ColorSphere");
    spray->emissionPaintSphere = sphere("EmissionSphere");
    spray->paintParam2Sphere = sphere("ParamsSphere");
    // The finish is laid whole where any paint lands, so that a glitter mask has hard edges.
    spray->paintParam2Sphere->hardness = 1;

    Ref<PaintHitBetween> hit = can->Add<PaintHitBetween>();
    hit->end = AddNode(can, "Reach", {{0, 0, paint_stage::SPRAY_REACH}});
    hit->spheres = {spray->colorPaintSphere, spray->emissionPaintSphere, spray->paintParam2Sphere};
    // It paints only while the finger sprays.
    hit->SetEnabled(false);
    spray->hitBetween = hit;
    spray->lookUpOffset = paint_stage::SPRAY_LEAN;
    return spray;
}

// Flakes of gold that rise off glittery paint only.
Ref<ParticleSystem> AddGlitter(Ref<Node> parent) {
    Ref<ParticleSystem> glitter = AddParticles(parent, "GoldGlitter", "ui/sparkle");
    glitter->loop = true;
    glitter->playOnAwake = true;
    glitter->emissionRate = 70;
    glitter->maxParticles = 120;
    glitter->startLifetime = {0.35f, 0.7f};
    glitter->startSpeed = {0.002f, 0.01f};
    glitter->startSize = {0.002f, 0.0045f};
    glitter->startColor = WHITE;
    glitter->palette = {GOLD, Color::Hex(0xFFE9A8), WHITE};
    glitter->simulationSpace = ParticleSystem::Space::World;
    glitter->sizeOverLife = Curve::Linear({{0, 0.2f}, {0.3f, 1}, {1, 0}});
    glitter->node->SetActive(false);
    return glitter;
}

Ref<Node> SprayColorStepTemplate() {
    Ref<Node> root = Node::Create("SprayColorStep");
    root->SetActive(false);
    Ref<SprayColorStep> step = root->Add<SprayColorStep>();
    step->sprayConfig = Assets::Load<SprayConfig>(paint_stage::SPRAY_CONFIG);
    step->sprayMenuConfig = PaintMenu();
    step->objectiveWrap =
        AddNode(root, "ObjectiveWrap", {paint_stage::PAINT_POSITION, paint_stage::RING_REST_ANGLES});
    step->referecenceHeight = paint_stage::PAINT_FRAMING;
    // The ring turns to face the can as it goes round either side.
    step->targetYawCurve = Curve::Smooth({{-80, -35}, {0, 0}, {80, 35}});
    Asset<Material> overlay = MakeAsset<Material>("spray_overlay");
    overlay->MakeTransparent();
    overlay->queue = RenderQueue::OVERLAY;
    overlay->depthTest = true;
    step->sprayMaterial = overlay;
    step->goldParticle = AddGlitter(root);

    step->spray = AddCan(root, {paint_stage::CAN_REST});
    paint_stage::AddPaintPane(root, "SprayPane");

    step->virtualCamera = paint_stage::AddPaintCamera(root);
    return root;
}

Ref<Node> SprayWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_SprayWindow")->node;
    Ref<SprayWindow> window = root->Add<SprayWindow>();
    window->sprayMenu = AddItemMenu(root, "SprayMenu");
    // Done and Clear stand above the menu's title.
    window->doneButton = AddButton(root, "Done", At({1, 0}, {-230, 550}, {340, 150}), "DONE");
    Ref<Button> clear = AddIconButton(root, "Clear", At({0, 0}, {150, 550}, {150, 150}), "ui/clear");
    clear->onClick.Bind(window, &SprayWindow::OnClearButtonClicked);
    window->progressBar = AddProgressBar(root, "ProgressBar", Top({0, -420}, {700, 50}));
    return root;
}

const Registration content([] {
    for (int id = 0; id < std::ssize(PAINTS); ++id) {
        Assets::Add<Material>(PaintKey(id), [id] { return CanPaint(PAINTS[id]); });
    }
    Assets::Add<SprayConfig>(paint_stage::SPRAY_CONFIG, Paints);
    Assets::AddTemplate("SprayColorStep", SprayColorStepTemplate);
    Assets::AddTemplate("UI_SprayWindow", SprayWindowTemplate);
});

}  // namespace
}  // namespace bauble
