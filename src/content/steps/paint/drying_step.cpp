// The drying step that follows the marble step: the dryer below the ring, which blows warm air at its band
// while the finger holds it, and the window with the drying bar.
#include "content/steps/paint/drying_step.h"

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/paint/paint_stage.h"

namespace bauble {
namespace {

using namespace kit;

// The dryer rests below the ring, where the spray can does, and leans up at the ring's band: its air meets
// the band's lowest stretch, which the turning carries all the way round, rather than passing through the
// hole, as it would aimed at the ring's middle.
constexpr float DRYER_AIM_BELOW = (workpieces::RING_RADIUS + workpieces::RING_INNER_RADIUS) / 2;
const float DRYER_TILT =
    -glm::degrees(std::atan((paint_stage::CAN_DROP - DRYER_AIM_BELOW) / paint_stage::PANE_GAP));
constexpr float DRYER_SCALE = 0.6f;

Ref<DryingMachine> AddDryer(Ref<Node> parent) {
    // Facing into the scene, tilted up at the ring above it, as the can leans.
    Ref<Node> dryer =
        AddNode(parent, "Dryer", {paint_stage::CAN_REST, {DRYER_TILT, 90, 0}, Vec3(DRYER_SCALE)});
    Ref<DryingMachine> machine = dryer->Add<DryingMachine>();
    Ref<Node> body = AddNode(dryer, "Body");
    AddPart(body, "Barrel", Cylinder(0.016f, 0.06f, 0.004f, 24).Turned({90, 0, 0}).Moved({0, 0, -0.03f}),
            Paint(LILAC, 0.3f));
    AddPart(body, "Nozzle", Cone(0.013f, 0.01f, 0.014f, 0.001f, 24).Turned({90, 0, 0}), Paint(INK, 0.4f));
    AddPart(body, "Handle", RoundedBox({0.014f, 0.05f, 0.016f}, 0.005f).Moved({0, -0.035f, -0.042f}),
            Paint(LILAC, 0.35f));

    Ref<ParticleSystem> air = AddParticles(dryer, "WarmAir", "");
    air->loop = true;
    air->emissionRate = 60;
    air->node->SetLocalEulerAngles({90, 0, 0});
    air->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.006f, .angle = 12};
    air->startLifetime = {0.2f, 0.35f};
    air->startSpeed = {0.3f, 0.45f};
    air->startSize = {0.003f, 0.006f};
    air->startColor = Color::Hex(0xFFF6E9, 0.35f);
    air->alphaOverLife = Curve::Linear({{0, 1}, {1, 0}});
    machine->sprayParticle = air;

    machine->paintSphere = AddWith<PaintSphere>(dryer, "DrySphere");
    machine->paintSphere->radius = 0.016f;
    machine->paintSphere->color = CLEAR;
    machine->paintSphere->blend = PaintBlend::Replace;
    machine->hitEnd = AddNode(dryer, "Reach", {{0, 0, paint_stage::SPRAY_REACH}});
    Ref<PaintHitBetween> hit = dryer->Add<PaintHitBetween>();
    hit->end = machine->hitEnd;
    hit->spheres = {machine->paintSphere};
    // It blows only while the finger holds it.
    hit->SetEnabled(false);
    machine->hitBetween = hit;
    machine->lookUpOffset = 0;

    Ref<Animator> animator = body->Add<Animator>();
    animator->controller = MakeController(MakeClip("Whirr", 0.1f, Loop::Yes, [](auto& pose, float time) {
        pose.Move("", {0, 0.0004f * std::sin(2 * PI * time / 0.1f), 0});
    }));
    machine->animator = animator;
    return machine;
}

Ref<Node> DryingWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_DryingWindow")->node;
    Ref<DryingWindow> window = root->Add<DryingWindow>();
    window->progressBar = AddProgressBar(root, "ProgressBar", Top({0, -300}, {700, 50}));
    window->doneButton = AddButton(root, "Done", Bottom({0, 170}, BUTTON_SIZE), "DONE");
    return root;
}

const Registration content([] { Assets::AddTemplate("UI_DryingWindow", DryingWindowTemplate); });

}  // namespace

Ref<DryingStep> AddDryingStep(Ref<Node> parent) {
    Ref<Node> root = AddNode(parent, "DryingStep");
    root->SetActive(false);
    Ref<DryingStep> step = root->Add<DryingStep>();
    step->targetSlot =
        AddNode(root, "TargetSlot", {paint_stage::PAINT_POSITION, paint_stage::RING_REST_ANGLES});
    step->referecenceSize = paint_stage::RING_SIZE;
    step->targetYawCurve = Curve::Smooth({{-80, -35}, {0, 0}, {80, 35}});
    step->dryingMachine = AddDryer(root);
    paint_stage::AddPaintPane(root, "DryPane");
    step->virtualCamera = paint_stage::AddPaintCamera(root);
    return step;
}

}  // namespace bauble
