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

// The grind is the last step of a day that has no finishing steps, and the show then moves the camera only
// along x: so the ring turns where it is shown, before the show's own view, on a stand above the mat.
const Vec3 AXIS = {0, stage::SHOW_POSITION.y, stage::SHOW_POSITION.z};
constexpr float STAND_WIDTH = 0.034f;
constexpr float GRIND_FIELD_OF_VIEW = 39, GRIND_VIEW_RAISE = 0.075;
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

// The headstock that holds the arbor, on a post down to the mat.
void AddStand(Ref<Node> root) {
    const float x = 0.15f, height = AXIS.y - stage::BENCH_TOP;
    const Shape post = RoundedBox({STAND_WIDTH, height, STAND_WIDTH}, 0.006f).Moved({x, -height / 2, 0});
    const Shape head = RoundedBox({0.09f, 0.06f, 0.06f}, 0.012f).Moved({x - 0.02f, 0, 0});
    const Shape foot = RoundedBox({0.13f, 0.014f, 0.11f}, 0.005f).Moved({x, 0.007f - height, 0});
    AddPart(AddNode(root, "Stand", {AXIS}), "Post", post + head + foot, Paint(LILAC, 0.3f));
}

Ref<Node> AbraseStepTemplate() {
    Ref<Node> root = Node::Create("AbraseStep");
    root->SetActive(false);
    Ref<AbraseStep> step = root->Add<AbraseStep>();

    // The cut leaves the bore along the workpiece's x, which the slot keeps along world x, towards the
    // camera.
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {AXIS});
    AddArbor(AddNode(root, "Spindle", {AXIS, {0, 90, 0}}));
    AddStand(root);

    step->abrader = AddNode(root, "Abrader", {AXIS + Vec3(0, 0.08f, 0)});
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

    // Wider than the show's own view and raised above it, so that the grinder at rest, the tallest skin too,
    // shows whole above the nut and below the day's title.
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(
        root, "Camera", {stage::SHOW_VIEW.position + Vec3(0, GRIND_VIEW_RAISE, 0), stage::SHOW_VIEW.angles});
    camera->fieldOfView = GRIND_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

// A hand that presses and holds, over the words.
Ref<Node> AddHoldTip(Ref<Node> parent) {
    // Its words between the grinder at rest and the nut, its hand on the nut.
    Ref<Node> tip = AddRect(parent, "SwipeTip", At({0.5f, 0.445f}, {}, {760, 330}))->node;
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
    window->progressPhaseBar = AddProgressPhaseBar(root, "PhaseBar", Bottom({0, 320}, {760, 60}));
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
