// The grind step and its window. The nut spins on an arbor with its axis along world x, facing the camera,
// and the grinder comes down onto it from above.
#include "steps/abrase/abrase_step.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/shapes.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "content/tools/tools.h"
#include "content/workpieces/nuts.h"
#include "platform/animation/animator.h"

namespace bauble {
namespace {

using namespace kit;

// The nut's axis, a little above the mat.
constexpr float AXIS_HEIGHT = stage::BENCH_TOP + 0.07f;
// The guide runs round the middle of the perfect band.
constexpr float GUIDE_RADIUS = workpieces::RING_RADIUS + 0.5f * AbraseStep::PERFECT_BAND;

// A dashed circle in the xy plane, facing -z.
Shape DashedCircle(float radius, float width, int dashes) {
    Shape circle;
    constexpr int STEPS = 4;
    for (int dash = 0; dash < dashes; ++dash) {
        Outline band;
        const float from = 360.f * dash / dashes, to = from + 0.55f * 360.f / dashes;
        for (int i = 0; i <= STEPS; ++i) {
            const float a = glm::radians(glm::mix(from, to, float(i) / STEPS));
            band.push_back((radius + width / 2) * Vec2(std::cos(a), std::sin(a)));
        }
        for (int i = STEPS; i >= 0; --i) {
            const float a = glm::radians(glm::mix(from, to, float(i) / STEPS));
            band.push_back((radius - width / 2) * Vec2(std::cos(a), std::sin(a)));
        }
        circle += Fill(band);
    }
    return circle;
}

// Sparks that the wheel throws off the ring's top to the right, falling as they go.
Ref<ParticleSystem> AddGrindSparks(Ref<Node> parent) {
    Ref<ParticleSystem> sparks = AddParticles(parent, "Sparks", "");
    sparks->node->SetLocalPosition({tools::GRINDER_WHEEL_WIDTH / 2, 0, 0});
    sparks->node->SetLocalEulerAngles({-112, 0, 0});
    sparks->loop = true;
    sparks->emissionRate = 160;
    sparks->maxParticles = 400;
    sparks->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.004f, .angle = 22};
    sparks->startLifetime = {0.18f, 0.4f};
    sparks->startSpeed = {0.35f, 0.8f};
    sparks->startSize = {0.0012f, 0.0022f};
    sparks->palette = {WHITE, Color::Hex(0xFFE9A8), GOLD, TANGERINE};
    sparks->gravity = {0, -1.2f, 0};
    sparks->stretchSeconds = 0.025f;
    sparks->alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    return sparks;
}

// A steel arbor that comes through the ring's bore from a chuck behind it.
void AddArbor(Ref<Node> slot) {
    const Shape rod = Cylinder(0.014f, 0.2f, 0.002f, 24).Turned({90, 0, 0}).Moved({0, 0, 0.085f});
    const Shape nose = Cylinder(0.016f, 0.004f, 0.001f, 24).Turned({90, 0, 0}).Moved({0, 0, -0.012f});
    AddPart(slot, "Arbor", rod + nose, Metal(STEEL_METAL, 0.2f));
    const Shape chuck = Cylinder(0.026f, 0.03f, 0.004f, 28).Turned({90, 0, 0}).Moved({0, 0, 0.04f});
    const Shape jaws =
        RoundedBox({0.008f, 0.05f, 0.02f}, 0.002f).Moved({0, 0, 0.022f}).RepeatedAround(3, FORWARD);
    AddPart(slot, "Chuck", chuck + jaws, Paint(INK, 0.35f));
}

Ref<Node> AbraseStepTemplate() {
    Ref<Node> root = Node::Create("AbraseStep");
    root->SetActive(false);
    Ref<AbraseStep> step = root->Add<AbraseStep>();

    // The slot turns the nut's axis, its z, to world x.
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {{0, AXIS_HEIGHT, 0}, {0, 90, 0}});
    AddArbor(AddNode(root, "Spindle", {{0, AXIS_HEIGHT, 0}, {0, 90, 0}}));

    step->abrader = AddNode(root, "Abrader", {{0, AXIS_HEIGHT + 0.08f, 0}});
    step->abraseParticle = AddGrindSparks(step->abrader);

    step->marchingAnts =
        AddPart(root, "MarchingAnts", DashedCircle(GUIDE_RADIUS, 0.0014f, 36), Unlit(WHITE))->node;
    step->marchingAntsNormalColor = WHITE;
    step->marchingAntsHighlightColor = GO_GREEN;

    step->finalRing = AddCopy(root, workpieces::FINAL_RING);
    step->finalRing->SetActive(false);
    step->finalRingWidth = workpieces::RING_WIDTH;

    step->minTargetSize = 0.033f;
    step->startBlendPosition = workpieces::RING_RADIUS + AbraseStep::PERFECT_BAND + 0.0015f;
    step->rotationSpeed = 240;
    // Quick through the air, slower once it bites, and slowest over the perfect band, which takes the
    // grinder about half a second to cross.
    step->speedCurve = Curve::Smooth({{0, 1.2f}, {0.62f, 1.2f}, {0.78f, 0.6f}, {0.9f, 0.36f}, {1, 0.3f}});
    step->abraserConfig = Assets::Load<AbraserConfig>(AbraserConfig::KEY);

    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {{-0.36f, AXIS_HEIGHT + 0.03f, 0}, {0, 90, 0}});
    camera->fieldOfView = stage::FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

// A hand that presses and holds, over the words.
Ref<Node> AddHoldTip(Ref<Node> parent) {
    Ref<Node> tip = AddRect(parent, "SwipeTip", At({0.5f, 0.56f}, {}, {760, 330}))->node;
    Ref<Node> panel = AddPanel(tip, "Panel", Top({0, 0}, {640, 120}), INK.WithAlpha(0.72f), 56)->node;
    AddLabel(panel, "Text", Cover({30, 10}), "HOLD TO GRIND", TIP);
    Ref<Image> hand = AddPicture(tip, "Hand", Bottom({60, 0}, {200, 200}), "ui/hand");
    hand->node->Add<Animator>()->controller =
        MakeController(MakeClip("press", 1.2f, Loop::Yes, [](auto& pose, float time) {
            pose.Slide("", {0, -30 * std::abs(std::sin(PI * time / 1.2f))});
        }));
    tip->SetActive(false);
    return tip;
}

Ref<Node> AbraseWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_AbraseWindow")->node;
    Ref<AbraseWindow> window = root->Add<AbraseWindow>();
    window->progressPhaseBar = AddProgressPhaseBar(root, "PhaseBar", Bottom({0, 390}, {760, 60}));
    window->progressPhaseBar->node->SetActive(false);
    window->swipeTip = AddHoldTip(root);
    window->doneButton = AddButton(root, "Done", Bottom({0, 170}, BUTTON_SIZE), "DONE");
    window->abraserMenu = AddItemMenu(root, "AbraserMenu");
    return root;
}

const Registration content([] {
    Assets::AddTemplate("AbraseStep", AbraseStepTemplate);
    Assets::AddTemplate("UI_AbraseWindow", AbraseWindowTemplate);
});

}  // namespace
}  // namespace bauble
