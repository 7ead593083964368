// The spoon grind: the cut spoon lies on a padded rest with its top up, its length across the view, seen
// from above and a little along it so that its top, which the grind takes down, shows as a face rather than
// an edge; the grinder swings along it from above. The guide is a dashed line along the spoon's near side at
// the height that the grind should leave.
#include "steps/abrase/line_abrase_step.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/shapes.h"
#include "content/stage/stage.h"
#include "content/tools/tools.h"
#include "content/workpieces/spoons.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float REST_TOP = stage::BENCH_TOP + 0.03f;
// The spoon's tip, so that its handle lies across the middle of the view.
constexpr float TIP_Z = 0.5f * workpieces::CUT_LENGTH;
constexpr float SWING = 0.05f;
// In front of the handle's near face, whose half-width is at most this.
constexpr float GUIDE_X = -0.0115f;
constexpr float GRINDER_SCALE = 0.7f;

void AddRest(Ref<Node> root) {
    const float height = REST_TOP - stage::BENCH_TOP;
    const Shape pad = RoundedBox({0.03f, height, 0.3f}, 0.004f).Moved({0, stage::BENCH_TOP + height / 2, 0});
    AddPart(root, "Rest", pad, Paint(LILAC, 0.3f));
    const Shape felt = RoundedBox({0.032f, 0.002f, 0.29f}, 0.001f).Moved({0, REST_TOP - 0.0008f, 0});
    AddPart(root, "Felt", felt, Matte(CREAM));
}

Shape DashedLine(float length, int dashes) {
    Shape line;
    const float step = length / float(dashes);
    for (int i = 0; i < dashes; ++i) {
        line += RoundedBox({0.0006f, 0.0007f, 0.55f * step}, 0.0002f, 1)
                    .Moved({GUIDE_X, 0, -(float(i) + 0.5f) * step});
    }
    return line;
}

Ref<ParticleSystem> AddGrindSparks(Ref<Node> grinder) {
    Ref<Node> parent = AddNode(grinder, "SparksParent", {{tools::GRINDER_WHEEL_WIDTH / 2, 0, 0}});
    Ref<ParticleSystem> sparks = AddParticles(parent, "Sparks", "");
    sparks->node->SetLocalEulerAngles({-150, 0, 0});
    sparks->loop = true;
    sparks->emissionRate = 140;
    sparks->maxParticles = 400;
    sparks->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.003f, .angle = 25};
    sparks->startLifetime = {0.15f, 0.35f};
    sparks->startSpeed = {0.3f, 0.7f};
    sparks->startSize = {0.001f, 0.002f};
    sparks->palette = {WHITE, Color::Hex(0xFFE9A8), GOLD, TANGERINE};
    sparks->gravity = {0, -1.5f, 0};
    sparks->stretchSeconds = 0.02f;
    sparks->simulationSpace = ParticleSystem::Space::World;
    sparks->alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    return sparks;
}

Ref<Node> LineAbraseStepTemplate() {
    using namespace workpieces;
    Ref<Node> root = Node::Create("LineAbraseStep");
    root->SetActive(false);
    Ref<LineAbraseStep> step = root->Add<LineAbraseStep>();
    AddRest(root);
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {{0, REST_TOP, TIP_Z}});
    // Over the handle's middle, its wheel centred across it; smaller than over a ring, so that it does not
    // hide the spoon's thin handle.
    step->abraser = AddNode(root, "Abraser",
                            {{-GRINDER_SCALE * tools::GRINDER_WHEEL_WIDTH / 2, REST_TOP + 0.03f, 0},
                             Vec3(0),
                             Vec3(GRINDER_SCALE)});
    step->abraseParticle = AddGrindSparks(step->abraser);
    step->abraserMoveCurve = Curve::Smooth({{0, 0}, {0.25f, SWING}, {0.75f, -SWING}, {1, 0}});
    // Quick through the pattern, slow over the band, which takes two thirds of a second to cross.
    step->abraserMoveDonwSpeedCurve =
        Curve::Smooth({{0, 0.5f}, {0.38f, 0.5f}, {0.46f, 0.12f}, {0.78f, 0.12f}, {0.86f, 0.5f}, {1, 0.5f}});
    step->abraserMoveSpeed = 0.02f;
    step->abraseMoveUpSpeed = 0.03f;
    step->abraserConfig = Assets::Load<AbraserConfig>(AbraserConfig::KEY);
    step->correctOffset = PATTERN_HEIGHT;
    step->correntPositionRange = 0.0016f;
    step->maxMoveOffset = 0.005f;
    step->distanceToTime = GRIND_DISTANCE_TO_TIME;
    step->correctASPTime = GRIND_EXACT_TIME;
    Ref<Node> guide = AddNode(root, "Guide");
    AddPart(guide, "Dashes", DashedLine(CUT_LENGTH, 30), Unlit(WHITE));
    step->correctCutlineProjector = guide;

    // Centred on the grinder rather than on the handle's middle, which lies under it and a little behind.
    constexpr float PITCH = 56, YAW = 64, DISTANCE = 0.42f;
    const Vec3 lookAt{0.012f, REST_TOP + 0.012f, -0.025f};
    const float p = glm::radians(PITCH), y = glm::radians(YAW);
    const Vec3 forward{std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {lookAt - DISTANCE * forward, {PITCH, YAW, 0}});
    camera->fieldOfView = 40;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] { Assets::AddTemplate("LineAbraseStep", LineAbraseStepTemplate); });

}  // namespace
}  // namespace bauble
