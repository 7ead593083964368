// The nut cut: a saw table with a kerf across it, the carrier that slides the nut in with its marks, the saw
// on its pivot, the sparks, and the step's camera; and its window.
#include "steps/cut/cut_step.h"
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "content/steps/saw_sparks.h"
#include "content/workpieces/nuts.h"
#include "platform/feedback/particles_feedback.h"
#include "platform/physics/collider.h"
#include "steps/cut/fire_shoot.h"
#include "steps/cut/marching_ants.h"

namespace bauble {
namespace {

using namespace kit;

// The steel nut's half-width across the flats: where the slot holds a nut's axis.
constexpr float NUT_AXIS = stage::CUT_THROUGH_HEIGHT + 0.0435f;
// Where the slide begins: the first mark this far from the blade, a little over two seconds away.
constexpr float SLIDE_START = workpieces::CUT_OFFSET + 0.035f;
constexpr float TABLE_HALF_WIDTH = 0.07f, TABLE_HALF_LENGTH = 0.12f, KERF = 0.002f;

// The saw's pass over its 3 s: down through the nut, a rest below the cut, and back up out of the kerf.
// Below the cut for 0.69 s, so that no frame steps over it.
constexpr float PASS_SECONDS = 3;
constexpr float SAW_TOP = stage::CUT_THROUGH_HEIGHT + 0.118f, SAW_BOTTOM = stage::CUT_THROUGH_HEIGHT - 0.003f;

void AddSawTable(Ref<Node> root) {
    constexpr float TOP = stage::CUT_THROUGH_HEIGHT, BASE = stage::BENCH_TOP, SLOT_DEPTH = 0.01f;
    Ref<Node> table = AddNode(root, "SawTable");
    const float halfSide = (TABLE_HALF_LENGTH - KERF) / 2;
    Shape body = RoundedBox({2 * TABLE_HALF_WIDTH, TOP - SLOT_DEPTH - BASE, 2 * TABLE_HALF_LENGTH}, 0.004f)
                     .Moved({0, (TOP - SLOT_DEPTH + BASE) / 2, 0});
    for (float side : {-1.f, 1.f}) {
        body += RoundedBox({2 * TABLE_HALF_WIDTH, SLOT_DEPTH + 0.002f, 2 * halfSide}, 0.002f)
                    .Moved({0, TOP - SLOT_DEPTH / 2 - 0.001f, side * (KERF + halfSide)});
    }
    AddPart(table, "Body", body, Paint(MINT, 0.45f));
    // A steel strip along each lip of the kerf, where the blade runs.
    Shape lips;
    for (float side : {-1.f, 1.f}) {
        lips += RoundedBox({2 * TABLE_HALF_WIDTH - 0.004f, 0.0012f, 0.008f}, 0.0005f)
                    .Moved({0, TOP + 0.0004f, side * (KERF + 0.004f)});
    }
    AddPart(table, "Lips", lips, Metal(STEEL_METAL, 0.3f));
    Ref<BoxCollider> top = table->Add<BoxCollider>();
    top->center = {0, (TOP + BASE) / 2, 0};
    top->size = {2 * TABLE_HALF_WIDTH, TOP - BASE, 2 * TABLE_HALF_LENGTH};
    // The bench beneath, where a piece that falls off the table comes to rest.
    Ref<BoxCollider> bench = AddNode(root, "Bench", {{0, BASE - 0.01f, 0}})->Add<BoxCollider>();
    bench->size = {0.6f, 0.02f, 0.8f};
}

// Two pins at the sides of the nut that point at where the mark's cut runs.
Ref<Node> AddMark(Ref<Node> carrier, std::string name, float z) {
    Ref<Node> mark = AddNode(carrier, std::move(name), {{0, 0, z}});
    Shape pins;
    for (float side : {-1.f, 1.f}) {
        pins += Limb({side * 0.07f, 0, 0}, {side * 0.057f, 0, 0}, 0.0042f, 0.0006f, 16);
        pins += Sphere(0.0048f, 16).Moved({side * 0.071f, 0, 0});
    }
    AddPart(mark, "Pins", pins, Unlit(BERRY));
    return mark;
}

Ref<Projector> AddCutLine(Ref<Node> mark) {
    constexpr float WIDTH = 0.13f, THICKNESS = 0.0018f;
    Ref<Node> line = AddNode(mark, "CutLine", {{0, 0.07f, 0}, {90, 0, 0}});
    Ref<Projector> projector = line->Add<Projector>();
    projector->orthographic = true;
    projector->orthographicSize = THICKNESS / 2;
    projector->aspectRatio = WIDTH / THICKNESS;
    projector->nearClipPlane = 0.001f;
    projector->farClipPlane = 0.12f;
    projector->material = MakeAsset<Material>("marching_ants");
    projector->material->MakeTransparent();
    projector->material->SetMainColor(WHITE);
    Ref<MarchingAnts> ants = line->Add<MarchingAnts>();
    ants->projector = projector;
    ants->speed = 2;
    ants->st = {24, 1, 0, 0};
    return projector;
}

Ref<PaintDecal> AddDecal(Ref<Node> parent, std::string name) {
    Ref<PaintDecal> decal = AddWith<PaintDecal>(parent, std::move(name));
    decal->size = {0.13f, 0.13f, 0.006f};
    return decal;
}

Ref<Cuttable> AddCarrier(Ref<Node> root, Ref<Node> blade) {
    Ref<Cuttable> cuttable = AddWith<Cuttable>(root, "Carrier", {{0, NUT_AXIS, SLIDE_START}});
    // A perfect moment of 0.31 s, and 0.4 s more of travel past it for a late tap to miss by.
    cuttable->moveSpeed = 0.016f;
    cuttable->cutter = blade;
    cuttable->offsetToCutter = 0;
    cuttable->model = Assets::LoadTemplate("NutCutPiece");
    cuttable->marchingAntsRight = AddMark(cuttable->node, "MarkRight", cuttable->rightCutOffset);
    cuttable->marchingAntsLeft = AddMark(cuttable->node, "MarkLeft", cuttable->leftCutOffset);
    cuttable->cutPositionColor = GO_GREEN;
    // Up clear of the table's lips as it turns, and below the waiting saw.
    cuttable->flipUpCurve = Curve::Smooth({{0, 0}, {0.5f, 0.02f}, {1, 0}});
    Ref<Node> faces = AddNode(root, "CutFaces", {{stage::CUT_BLADE.x, NUT_AXIS, stage::CUT_BLADE.z}});
    cuttable->painterDecal = AddDecal(faces, "NutFace");
    cuttable->newPainterDecalLeftSide = AddDecal(faces, "PieceFace");
    cuttable->newPainterDecalRightSide = AddDecal(faces, "PieceFarFace");
    return cuttable;
}

Ref<Cutter> AddSaw(Ref<Node> root) {
    Ref<Node> pivot = AddNode(root, "SawPivot", {{stage::CUT_BLADE.x, SAW_TOP, stage::CUT_BLADE.z}});
    Ref<Cutter> cutter = AddWith<Cutter>(pivot, "Cutter");
    cutter->pivotTransform = pivot;
    cutter->moveTime = PASS_SECONDS;
    cutter->moveCurve = Curve::Smooth({{0, SAW_TOP}, {2.1f, SAW_BOTTOM}, {2.55f, SAW_BOTTOM}, {3, SAW_TOP}});
    // A rocking stroke while the teeth bite.
    cutter->rotationCurve =
        Curve::Smooth({{0, 0}, {0.6f, 0}, {0.95f, 4}, {1.3f, -4}, {1.65f, 4}, {2, -3}, {2.3f, 0}, {3, 0}});
    // The teeth, which meet the nut before anything else of the saw.
    Ref<BoxCollider> teeth = cutter->node->Add<BoxCollider>();
    teeth->isTrigger = true;
    teeth->center = {0, 0.004f, 0};
    teeth->size = {0.1f, 0.008f, 0.003f};
    AddSawSparks(cutter->node, SparkSet::HardWare);
    return cutter;
}

Ref<Node> CutStepTemplate() {
    Ref<Node> root = Node::Create("CutStep");
    root->SetActive(false);
    Ref<CutStep> step = root->Add<CutStep>();
    AddSawTable(root);
    step->cutter = AddSaw(root);
    step->cuttable = AddCarrier(root, step->cutter->node);
    step->objectiveWrap = AddNode(step->cuttable->node, "Slot");
    step->marchingAntsProjector = AddCutLine(step->cuttable->marchingAntsRight);
    step->sawConfig = Assets::Load<SawConfig>(SawConfig::KEY);
    step->fireShootColorConfig = Assets::Load<FireShootColorConfig>(FireShootColorConfig::KEY);
    // Turned off the saw's plane, which seen edge-on would read as a line, and tilted up enough that the tip
    // leaves the blade in view while the dipping teeth stay clear of the progress bar.
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {{-0.37f, 0.8f, -0.245f}, {23, 55, 0}});
    camera->fieldOfView = 45;
    step->virtualCamera = camera;
    return root;
}

// What the cut-off piece is made in: the cut gives it the nut's own mesh and material.
Ref<Node> CutPieceTemplate() {
    const Ref<MeshRenderer> nut =
        Assets::LoadTemplate(workpieces::NUTS[0].key)->GetInChildren<MeshRenderer>();
    Ref<Node> root = Node::Create("NutCutPiece");
    Ref<MeshRenderer> piece = AddPart(root, "Piece", {}, nut->materials[0]);
    piece->mesh = nut->mesh;
    Ref<MeshCollider> collider = piece->node->Add<MeshCollider>();
    collider->convex = true;
    collider->SetMesh(piece->mesh);
    return root;
}

Ref<Node> CutWindowTemplate() {
    Ref<CutWindow> window = AddRect(nullptr, "UI_CutWindow")->node->Add<CutWindow>();
    window->progressBar = AddProgressBar(window->node, "Progress", Bottom({0, 300}, {720, 64}));
    window->cutterMenu = AddItemMenu(window->node, "SawMenu");
    window->doneButton = AddButton(window->node, "Done", Bottom({0, 400}, BUTTON_SIZE), "DONE");
    return window->node;
}

const Registration content([] {
    Assets::AddTemplate("CutStep", CutStepTemplate);
    Assets::AddTemplate("NutCutPiece", CutPieceTemplate);
    Assets::AddTemplate("UI_CutWindow", CutWindowTemplate);
});

}  // namespace
}  // namespace bauble
