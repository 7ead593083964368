// The steps of the glass necklace: the bottle choice, the break, the laser, the polish and the placement,
// each with its tools and its camera.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/glass/glass_stage.h"
#include "content/tools/tools.h"
#include "content/workpieces/bottles.h"
#include "content/workpieces/jewel_pieces.h"
#include "steps/choice/choose_bottle_step.h"
#include "steps/glass/break_bottle_step.h"
#include "steps/glass/laser_cut_step.h"
#include "steps/glass/place_jewel_step.h"
#include "steps/glass/polish_jewel_step.h"

namespace bauble {
namespace {

using namespace kit;

// Shared by the step cameras here through AddCamera, so changing it changes the blend into each of
// them.
constexpr float CAMERA_BLEND = 0.8f;
// The laser comes down from above and behind the piece before it starts.
const Vec3 LASER_START{-0.05f, 0.09f, 0.02f};
// From the laser's nozzle to the glass, as the laser stands over its path.
const Vec3 NOZZLE{0.03f, 0.03f, 0};
constexpr float BEAM_SCALE_ON = 0.6f;
// The laser step gets the inverse as its speed, 1 / 4.5 or about 0.22 per second, so a larger
// value here makes a slower cut.
constexpr float CUT_SECONDS = 4.5f;

// The camera hangs under the step's root, so it is switched on and off with the step. It is
// returned for the caller to store in the step's virtualCamera.
Ref<VirtualCamera> AddCamera(Ref<Node> root, const kit::Pose& pose, float fieldOfView) {
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(root, "Camera", pose);
    camera->fieldOfView = fieldOfView;
    camera->blendSeconds = CAMERA_BLEND;
    return camera;
}

Asset<HorizontalScrollMenuConfig> BottleMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::Bottle;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (const workpieces::BottleKind& kind : workpieces::BOTTLES) {
        // The id also picks the icon: a kind with id 3 shows "unlocks/Bottle_3". A new entry in
        // BOTTLES therefore needs a picture under its own id.
        config->menuItemDatas.push_back({.Id = kind.id,
                                         .ModelAssetRef = kind.key,
                                         .IconSpriteRef = fmt::format("unlocks/Bottle_{}", kind.id)});
    }
    return config;
}

// Unlike the bottles, these items carry no model reference, just the id and the icon named after
// it.
Asset<HorizontalScrollMenuConfig> PieceMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::BrokenPiece;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (const workpieces::PieceKind& kind : workpieces::PIECES) {
        config->menuItemDatas.push_back(
            {.Id = kind.id, .IconSpriteRef = fmt::format("unlocks/BrokenPiece_{}", kind.id)});
    }
    return config;
}

Ref<Node> ChooseBottleStepTemplate() {
    Ref<Node> root = Node::Create("ChooseBottleStep");
    // Switched off before anything is added, as in the other step templates here, so that no part
    // of the step is active while it is put together.
    root->SetActive(false);
    Ref<ChooseBottleStep> step = root->Add<ChooseBottleStep>();
    step->bottleConfig = Assets::Load<BottleConfig>(workpieces::BOTTLE_CONFIG);
    step->bottleMenuConfig = BottleMenu();
    // The same place and view as in the break step, and as the workpiece's own position, so the
    // bottle and the camera stay put when one step follows the other.
    step->targetWrap = AddNode(root, "TargetWrap", {glass::BOTTLE_PLACE});
    step->virtualCamera = AddCamera(root, glass::BOTTLE_VIEW, glass::BOTTLE_FIELD_OF_VIEW);
    return root;
}

Ref<Node> BreakBottleStepTemplate() {
    Ref<Node> root = Node::Create("BreakBottleStep");
    root->SetActive(false);
    Ref<BreakBottleStep> step = root->Add<BreakBottleStep>();
    step->hammerConfig = Assets::Load<HammerConfig>(tools::HAMMER_CONFIG);
    step->targetWrap = AddNode(root, "TargetWrap", {glass::BOTTLE_PLACE});
    // Up and to the -z side of the bottle, which is the right-hand side for a camera turned 90
    // degrees about y.
    step->hammerSlot = AddNode(root, "HammerSlot", {glass::BOTTLE_PLACE + Vec3(0, 0.2f, -0.3f)});
    // What the shards fall onto.
    Ref<BoxCollider> mat = AddWith<BoxCollider>(root, "Mat", {glass::BOTTLE_PLACE - Vec3(0, 0.01f, 0)});
    // The box is 0.02 thick and centred 0.01 below the bottle's origin, which puts its upper face
    // exactly at the bench top.
    mat->size = {0.8f, 0.02f, 1.2f};
    step->virtualCamera = AddCamera(root, glass::BOTTLE_VIEW, glass::BOTTLE_FIELD_OF_VIEW);
    return root;
}

// A pegboard behind the glass, past the view's edges: the workshop's wall, close up, with rows of holes so
// that it reads as one rather than as a void.
void AddBoard(Ref<Node> root, Color color, Layer layer) {
    const Vec3 size{0.01f, 0.5f, 0.6f};
    const Vec3 behind = glass::PIECE_PLACE.position + Vec3(0.04f, 0, 0);
    constexpr float PITCH = 0.0125f;
    constexpr int ROWS = 25;
    constexpr int COLUMNS = 17;
    // The holes, sunk a little into the board's face, facing the camera.
    const Shape hole = Cylinder(0.0017f, 0.0006f, 0, 14).Turned({0, 0, 90});
    // The grid is centred on the board: 17 columns span 16 * 0.0125 = 0.2 and 25 rows span 24 *
    // 0.0125 = 0.3, so it starts at -0.1 and -0.15. Each hole is a dark disc rather than a cut. It
    // is 0.0006 thick with its centre 0.0002 inside the face, so its front stands 0.0001 proud and
    // the board does not cover it.
    const Shape holes =
        hole.Repeated(COLUMNS, {0, 0, PITCH})
            .Repeated(ROWS, {0, PITCH, 0})
            .Moved({-size.x / 2 + 0.0002f, -PITCH * (ROWS - 1) / 2, -PITCH * (COLUMNS - 1) / 2})
            .Tinted(Darker(color, 0.55f));
    // The material is white so that the tints of the board and of the holes show unchanged, and
    // one part can carry both colours.
    Ref<MeshRenderer> board =
        AddPart(root, "Board", RoundedBox(size, 0.004f).Tinted(color) + holes, Matte(WHITE), {behind});
    board->castsShadow = false;
    // The layer is the caller's choice because the collider below can be hit by raycasts: the
    // polish step needs to tell the board from the glass.
    board->node->layer = layer;
    Ref<BoxCollider> surface = board->node->Add<BoxCollider>();
    surface->size = size;
}

// The laser's head over the path, its beam reaching down to the glass at its origin.
Ref<Node> AddLaser(Ref<Node> mover, LaserCutStep& step) {
    // The laser's origin is the point where the beam meets the glass, and the head hangs off it by
    // NOZZLE. Moving this node therefore moves the cutting point itself.
    Ref<Node> laser = AddNode(mover, "Laser", {LASER_START});
    // Turns the head's y from straight up to the direction from the nozzle back to the laser's
    // origin, here about (-0.71, -0.71, 0). As it is derived from NOZZLE, the beam still aims at
    // the origin if that offset is changed.
    const Quat down = FromToRotation(UP, Normalized(-NOZZLE));
    Ref<Node> head = AddNode(laser, "Head", {NOZZLE});
    head->SetLocalRotation(down);
    // Its y points at the glass: the tip at its origin, the body behind.
    const Shape body = Cylinder(0.005f, 0.018f, 0.0015f, 20).Moved({0, -0.015f, 0});
    // The body ends at y = -0.006 (centre -0.015, half-length 0.009), and the tip takes up the
    // 0.006 from there to the nozzle at 0.
    const Shape tip = Cone(0.0032f, 0.001f, 0.006f, 0, 16).Moved({0, -0.003f, 0});
    const Shape fins =
        RoundedBox({0.013f, 0.002f, 0.013f}, 0.0008f).Repeated(3, {0, -0.0045f, 0}).Moved({0, -0.01f, 0});
    AddPart(head, "Body", body, Paint(INK, 0.3f));
    AddPart(head, "Fins", fins, Metal(STEEL_METAL, 0.2f));
    AddPart(head, "Tip", tip, Metal(GOLD_METAL, 0.15f));
    // The beam grows from the nozzle down along its y.
    const float length = glm::length(NOZZLE);
    // With a y scale of 0 the beam starts with no length. The x and z scales of 2 widen the ray
    // from a radius of 0.0005 to 0.001.
    step.lazerStreamer = AddNode(head, "Beam", {{}, {}, {2, 0, 2}});
    AddPart(step.lazerStreamer, "Ray",
            Cylinder(0.0005f, length / BEAM_SCALE_ON, 0, 10).Moved({0, length / BEAM_SCALE_ON / 2, 0}),
            Glow(Color::Hex(0xFF5C9D)))
        ->castsShadow = false;
    step.lazerEffect = AddPart(head, "Glow", Sphere(0.003f, 12), Glow(Color::Hex(0xFFB5D0)))->node;
    step.lazerEffect->SetActive(false);

    // Parented to the laser and not to its head, so that the sparks come from the cutting point
    // instead of the nozzle. At 120 a second and at most 0.35 s of life, about 42 are alive at
    // once.
    Ref<ParticleSystem> sparks = AddParticles(laser, "Sparks", "");
    sparks->loop = true;
    sparks->emissionRate = 120;
    sparks->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.0015f};
    sparks->startLifetime = {0.15f, 0.35f};
    sparks->startSpeed = {0.05f, 0.2f};
    sparks->startSize = {0.0006f, 0.0014f};
    sparks->palette = {WHITE, Color::Hex(0xFFE9A8), PINK};
    sparks->gravity = {0, -0.6f, 0};
    // In world space, sparks already in flight stay where they were thrown while the laser moves
    // on. In the laser's own space they would be dragged along with it.
    sparks->simulationSpace = ParticleSystem::Space::World;
    sparks->stretchSeconds = 0.02f;
    sparks->alphaOverLife = Curve::Linear({{0, 1}, {1, 0}});
    step.laserParticle = sparks;

    // A child of the sparks, so it shares their place at the cutting point. These are slower,
    // larger and longer-lived, and have no gravity set, so they linger as a glow along the cut.
    Ref<ParticleSystem> drops = AddParticles(sparks->node, "GlassGlow", "");
    drops->loop = true;
    drops->emissionRate = 30;
    drops->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.002f};
    drops->startLifetime = {0.3f, 0.6f};
    drops->startSpeed = {0.005f, 0.02f};
    drops->startSize = {0.0012f, 0.0024f};
    drops->simulationSpace = ParticleSystem::Space::World;
    drops->alphaOverLife = Curve::Linear({{0, 0.8f}, {1, 0}});
    step.laserPieceParticle = drops;
    return laser;
}

Ref<Node> LaserCutStepTemplate() {
    Ref<Node> root = Node::Create("LaserCutStep");
    root->SetActive(false);
    Ref<LaserCutStep> step = root->Add<LaserCutStep>();
    step->targetWrap = AddNode(root, "TargetWrap", glass::PIECE_PLACE);
    Ref<SplineFollower> mover = AddWith<SplineFollower>(root, "LaserMover");
    // The head keeps one tilt along the whole path. If it turned with the path, the nozzle's
    // offset would swing round the cutting point.
    mover->orient = false;
    step->laserMoveController = mover;
    // Also fills in the step's beam, glow and particle fields, which is why it takes the step
    // itself.
    AddLaser(mover->node, *step);
    step->menuConfig = PieceMenu();
    step->necklaceConfig = Assets::Load<NecklaceConfig>(workpieces::NECKLACE_CONFIG);
    step->lazerMoveSpeed = 1 / CUT_SECONDS;
    AddBoard(root, Darker(LILAC, 0.35f), Layer::Default);
    step->virtualCamera = AddCamera(root, glass::PIECE_VIEW, glass::PIECE_FIELD_OF_VIEW);
    return root;
}

// An orbital sander held by a knob: the pad's face at its origin, facing its -z, the body rising above it.
Ref<Sander> AddSander(Ref<Node> root) {
    Ref<Sander> sander =
        AddWith<Sander>(root, "Sander", {glass::PIECE_PLACE.position + Vec3(-0.02f, 0.2f, -0.15f)});
    Ref<Node> model = AddNode(sander->node, "Model");
    // The effect sits on the model while the trigger sits on the parent, so any motion given to
    // the model leaves the detecting volume where it is.
    model->Add<SanderSwingEffect>();
    const Shape pad = Cylinder(0.0085f, 0.003f, 0.001f, 24).Turned({90, 0, 0}).Moved({0, 0, 0.0015f});
    AddPart(model, "Pad", pad, Matte(Color::Hex(0xF2E6D0)));
    const Shape base = Cylinder(0.0095f, 0.004f, 0.0012f, 24).Turned({90, 0, 0}).Moved({0, 0, 0.005f});
    const Shape body = Limb({0, 0, 0.008f}, {0, 0.02f, 0.02f}, 0.0075f, 0.006f, 16);
    const Shape knob = Sphere(0.0075f, 16).Moved({0, 0.024f, 0.023f});
    AddPart(model, "Body", base.Tinted(MINT) + body.Tinted(MINT) + knob.Tinted(BERRY), Paint(WHITE, 0.3f));
    Ref<SphereCollider> volume = sander->node->Add<SphereCollider>();
    volume->isTrigger = true;
    // As wide as the sander's base and 0.001 wider than the pad. The sphere is centred on the
    // pad's face, so it reaches to both sides of that face.
    volume->radius = 0.0095f;
    sander->DetectCollider = volume;
    // Must match the layer of the glass piece. The board behind is on Layer::Spray, so this mask
    // passes over it.
    sander->raycastLayerMask = {Layer::Jewel};
    return sander;
}

Ref<Node> PolishJewelStepTemplate() {
    Ref<Node> root = Node::Create("PolishJewelStep");
    root->SetActive(false);
    Ref<PolishJewelStep> step = root->Add<PolishJewelStep>();
    step->targetWrap = AddNode(root, "TargetWrap", glass::PIECE_PLACE);
    step->sanderSlot = AddNode(root, "SanderSlot",
                               {glass::PIECE_PLACE.position + Vec3(-0.012f, 0.026f, -0.034f), {0, 90, 0}});
    step->sander = AddSander(root);
    // Where the sander rests off the glass; it is the felt under the piece.
    AddBoard(root, Color::Hex(0xB9A7E8), Layer::Spray);
    Ref<Node> stars = AddNode(root, "LightSweepStars");
    AddSparkles(stars, 0.03f);
    // The stars stay hidden until they are switched on through lightSweepStarParticle, even while
    // the step itself is active.
    stars->SetActive(false);
    step->lightSweepStarParticle = stars;
    step->virtualCamera = AddCamera(root, glass::PIECE_VIEW, glass::PIECE_FIELD_OF_VIEW);
    return root;
}

Ref<Node> PlaceJewelStepTemplate() {
    Ref<Node> root = Node::Create("PlaceJewelStep");
    root->SetActive(false);
    Ref<PlaceJewelStep> step = root->Add<PlaceJewelStep>();
    step->holderSlot = AddNode(root, "HolderSlot", {glass::NECKLACE_PLACE});
    // The piece waits below and to the right of the necklace, on the plane that it is dragged over.
    const Vec3 wait{glass::NECKLACE_PLACE.x, 0.625f, -0.075f};
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {wait, {0, 90, 0}});
    Ref<DragMotion> drag = step->objectiveWrap->Add<DragMotion>();
    // Just the drag plane below is on this layer, so within this step no other collider can catch
    // the drag's ray.
    drag->rayDetectLayerMask = {Layer::MoveJewelPlane};
    drag->approachRange = 0.014f;
    step->dragMotion = drag;
    // The box is 0.002 thick and its centre is 0.001 behind the waiting piece, so its near face
    // lies exactly at wait.x. A ray from the -x side meets it at the piece's own depth, and
    // dragging does not shift the piece nearer or farther. It reaches 0.4 to each side of wait.z,
    // and in height from 0.35 to 1.15.
    Ref<BoxCollider> plane = AddWith<BoxCollider>(root, "DragPlane", {{wait.x + 0.001f, 0.75f, wait.z}});
    plane->node->layer = Layer::MoveJewelPlane;
    plane->size = {0.002f, 0.8f, 0.8f};
    // At the necklace's z but 0.01 nearer on the -x side than the drag plane, so that the sparkles
    // appear in front of the piece.
    step->blinkParticle =
        AddSparkles(AddNode(root, "Blink", {{wait.x - 0.01f, 0.7f, glass::NECKLACE_PLACE.z}}), 0.03f);
    Ref<VirtualCamera> camera = AddCamera(root, stage::SHOW_VIEW, glass::NECKLACE_FIELD_OF_VIEW);
    step->virtualCamera = camera;
    return root;
}

// Runs during static initialisation, whose order between source files C++ leaves open, so it must
// not rely on another file's registrations. CreateJewelScene loads the steps by these same
// strings; a key renamed here has to be renamed there too.
const Registration content([] {
    Assets::AddTemplate("ChooseBottleStep", ChooseBottleStepTemplate);
    Assets::AddTemplate("BreakBottleStep", BreakBottleStepTemplate);
    Assets::AddTemplate("LaserCutStep", LaserCutStepTemplate);
    Assets::AddTemplate("PolishJewelStep", PolishJewelStepTemplate);
    Assets::AddTemplate("PlaceJewelStep", PlaceJewelStepTemplate);
});

}  // namespace
}  // namespace bauble
