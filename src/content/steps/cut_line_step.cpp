// The spoon cut: a cutting board with a steel-lined kerf under the saw, the carrier that slides the spoon
// along it bowl first, the saw with its sparks, the two lines, and the step's camera.
#include "content/kit/materials.h"
#include "content/kit/parts.h"
#include "content/stage/stage.h"
#include "content/steps/saw_sparks.h"
#include "content/workpieces/spoons.h"
#include "platform/physics/collider.h"
#include "steps/cut/line_cut_step.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float TOP = stage::CUT_THROUGH_HEIGHT;
// The board ends a little past the kerf, so that the cut-off part, pushed away along -z, tips off its edge
// and drops instead of lying where it was cut.
constexpr float BOARD_HALF_WIDTH = 0.06f, BOARD_NEAR = 0.32f, BOARD_FAR = -0.04f, KERF = 0.002f;
// The blade's bottom waits this far above the board: low, so that from the camera the resting blade seems
// to cross the handle where it will cut, and the guide's green is seen coming before it.
constexpr float SAW_REST = 0.012f;
// The lines are cast from above the spoon.
constexpr float LINE_HEIGHT = 0.05f;

void AddBoard(Ref<Node> root) {
    Ref<Node> board = AddNode(root, "Board");
    const float depth = TOP - stage::BENCH_TOP;
    Shape body;
    for (auto [from, to] : {std::pair{BOARD_NEAR, KERF}, std::pair{-KERF, BOARD_FAR}}) {
        body += RoundedBox({2 * BOARD_HALF_WIDTH, depth, from - to}, 0.004f)
                    .Moved({0, TOP - depth / 2, (from + to) / 2});
    }
    body += RoundedBox({2 * BOARD_HALF_WIDTH, 0.006f, BOARD_NEAR - BOARD_FAR}, 0.002f)
                .Moved({0, stage::BENCH_TOP + 0.003f, (BOARD_NEAR + BOARD_FAR) / 2});
    AddPart(board, "Wood", body, Paint(WOOD, 0.55f));
    Shape lips;
    for (float side : {-1.f, 1.f}) {
        lips += RoundedBox({2 * BOARD_HALF_WIDTH - 0.004f, 0.0012f, 0.006f}, 0.0005f)
                    .Moved({0, TOP + 0.0004f, side * (KERF + 0.003f)});
    }
    AddPart(board, "Lips", lips, Metal(STEEL_METAL, 0.3f));
    Ref<BoxCollider> top = board->Add<BoxCollider>();
    top->center = {0, (TOP + stage::BENCH_TOP) / 2, (BOARD_NEAR + BOARD_FAR) / 2};
    top->size = {2 * BOARD_HALF_WIDTH, depth, BOARD_NEAR - BOARD_FAR};
    Ref<BoxCollider> bench = AddNode(root, "Bench", {{0, stage::BENCH_TOP - 0.01f, 0}})->Add<BoxCollider>();
    bench->size = {0.6f, 0.02f, 0.9f};
}

Ref<Projector> AddLine(Ref<Node> parent, std::string name, Vec3 position, float thickness, Color color) {
    constexpr float WIDTH = 0.05f;
    Ref<Projector> projector = AddWith<Projector>(parent, std::move(name), {position, {90, 0, 0}});
    projector->orthographic = true;
    projector->orthographicSize = thickness / 2;
    projector->aspectRatio = WIDTH / thickness;
    projector->nearClipPlane = 0.001f;
    projector->farClipPlane = LINE_HEIGHT + 0.01f;
    projector->ignoreLayers = LayerMask{Layer::Default};
    projector->material = MakeAsset<Material>("projector");
    projector->material->MakeTransparent();
    projector->material->SetMainColor(color);
    return projector;
}

Ref<LineCutter> AddSaw(Ref<Node> root) {
    Ref<LineCutter> saw = AddWith<LineCutter>(root, "Saw", {{0, TOP + SAW_REST, 0}});
    constexpr float SPOON_TOP = workpieces::THICKNESS + workpieces::PATTERN_HEIGHT;
    constexpr float BOTTOM = -SAW_REST - 0.0015f;
    // Quick down to the spoon, a second and more through it, a rest at the bottom that no frame steps over
    // even on the way back at double speed, and up again.
    saw->moveCurve = Curve::Linear(
        {{0, 0}, {0.45f, SPOON_TOP + 0.001f - SAW_REST}, {1.5f, BOTTOM}, {2.0f, BOTTOM}, {2.6f, 0}, {3, 0}});
    saw->rotationCurve = Curve::Smooth(
        {{0, 0}, {0.45f, 0}, {0.7f, 3}, {0.95f, -3}, {1.2f, 3}, {1.45f, -2}, {1.7f, 0}, {3, 0}});
    AddSawSparks(saw->node, SparkSet::Culinary);
    return saw;
}

Ref<Node> CutLineStepTemplate() {
    using namespace workpieces;
    Ref<Node> root = Node::Create("CutLineStep");
    root->SetActive(false);
    Ref<LineCutStep> step = root->Add<LineCutStep>();
    AddBoard(root);
    step->cutter = AddSaw(root);
    step->objectiveMoveStartPosition = {0, TOP, CUT_START_LENGTH};
    step->objectiveCutPosition = {0, TOP, CUT_LENGTH};
    step->objectiveMoveEndPosition = {0, TOP, CUT_START_LENGTH - CUT_TRAVEL};
    step->objectiveWrap = AddNode(root, "Carrier", {step->objectiveMoveStartPosition});
    step->cutterLineProjector =
        AddLine(root, "SawLine", {0, TOP + LINE_HEIGHT, 0}, 0.0008f, WHITE.WithAlpha(0.8f));
    step->correctLineProjector = AddLine(root, "Guide", {0, TOP + LINE_HEIGHT, 0}, 0.0035f, BLACK);
    // The step's own tolerance and slide speed stand: the mark is green while it is within a centimetre of
    // the blade, for two seconds of the slide.
    step->distanceToTime = CUT_DISTANCE_TO_TIME;
    step->aspStartTime = 0;
    step->correctASPTime = CUT_EXACT_TIME;
    step->sawConfig = Assets::Load<SawConfig>(SawConfig::KEY);
    step->lineCutParticleColorConfig = Assets::Load<LineCutParticleColorConfig>(SPOON_SPARK_COLORS);

    // From high above the bench, so that the spoon shows its bowl and handle flat and whole, from bowl to
    // tip, lying across the screen from corner to corner, with the saw standing off to its side. Looking this
    // steeply down, the blade's edge, resting a little over the handle, seems to cross it where the guide
    // lies, from whichever side it is seen.
    constexpr float PITCH = 70, YAW = 138, DISTANCE = 0.54f;
    const Vec3 lookAt{0, TOP, -0.03f};
    const Vec3 forward{std::sin(glm::radians(YAW)) * std::cos(glm::radians(PITCH)),
                       -std::sin(glm::radians(PITCH)),
                       std::cos(glm::radians(YAW)) * std::cos(glm::radians(PITCH))};
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {lookAt - DISTANCE * forward, {PITCH, YAW, 0}});
    camera->fieldOfView = 40;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] { Assets::AddTemplate("CutLineStep", CutLineStepTemplate); });

}  // namespace
}  // namespace bauble
