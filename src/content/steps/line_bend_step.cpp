// The spoon bend: the ground spoon lies across a mandrel where the ring is shown, and a press comes down on
// its middle at each tap while the bones of its skinned copy curl both halves down round the mandrel, until
// its ends meet under it in a ring of the nut ring's size, centred on the mandrel's axis.
//
// In the skinned renderer's space the spoon's tip lies at z = -SPOON_DEPTH and its length runs to -z; the
// bones follow its top, a little above it, one BONE_DISTANCE apart. The animation turns every bone by the
// same angle against the one before, so the chain stays an arc; and it sets the first bone so that the
// middle of the arc keeps its place and its direction, under the press.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/shapes.h"
#include "content/stage/stage.h"
#include "content/workpieces/spoons.h"
#include "steps/bend/line_bend_step.h"

namespace bauble {
namespace {

using namespace kit;

constexpr int BONES = 22;
constexpr float LENGTH = workpieces::CUT_LENGTH;
constexpr float SPACING = LineBendStep::BONE_DISTANCE;
// The bones run this far above the ground top, so that the ring's outside comes to the nut ring's radius:
// the chain's radius less the gap, less the little that blending neighbouring bones pushes the spoon out.
constexpr float BONE_GAP = 0.0035f;
constexpr float BONE_HEIGHT = workpieces::THICKNESS + LineBendStep::SPOON_RAISE + BONE_GAP;
// The chain's radius once it is closed.
constexpr float CHAIN_RADIUS = LENGTH / (2 * PI);
// An incorrect spoon curls this much of the way.
constexpr float INCORRECT_SHARE = 0.86f;

const Vec3 AXIS{0, stage::SHOW_POSITION.y, stage::SHOW_POSITION.z};
// The middle of the chain, and the ring's centre, in the skinned renderer's space.
const Vec3 MIDDLE{0, BONE_HEIGHT, -LineBendStep::SPOON_DEPTH - LENGTH / 2};
const Vec3 CENTRE = MIDDLE - Vec3(0, CHAIN_RADIUS, 0);
// Where the press meets the spoon's top, over the axis.
constexpr float CONTACT = CHAIN_RADIUS - BONE_GAP;
constexpr float PRESS_REST = CONTACT + 0.045f;

// The view of the bend: far enough back for the straight spoon to fit across the screen.
constexpr float BEND_VIEW_YAW = 62;
constexpr float BEND_VIEW_PITCH = 24;
constexpr float BEND_VIEW_DISTANCE = 1.15f;

std::string BoneName(int i) { return fmt::format("Bone{}", i); }

// The bones' pose for a share of the bend: each turned down by the same angle, the first placed so that the
// middle stays.
void Curl(bauble::Pose& pose, float share) {
    const float step = share * 2 * PI * SPACING / LENGTH;
    const auto turn = [](float angle) { return glm::angleAxis(-angle, RIGHT); };
    // The chain in the first bone's space, to the middle.
    const float half = LENGTH / 2;
    const int last = static_cast<int>(half / SPACING);
    Vec3 point(0);
    for (int j = 0; j < last; ++j) point += turn(step * float(j)) * Vec3(0, 0, -SPACING);
    point += turn(step * float(last)) * Vec3(0, 0, -(half - float(last) * SPACING));
    const Quat root = glm::inverse(turn(step * half / SPACING));
    pose.Position(BoneName(0), MIDDLE - root * point);
    pose.Rotation(BoneName(0), root);
    for (int i = 1; i < BONES; ++i) pose.Rotation(BoneName(i), turn(step));
}

Asset<AnimatorController> BendController() {
    Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
    controller->AddEmptyState("Rest");
    for (const auto& [name, curl] : {std::pair{"Correct", 1.f}, std::pair{"Incorrect", INCORRECT_SHARE}}) {
        const float share = curl;
        AnimatorState& state =
            controller->AddState(MakeClip(name, 1, Loop::No, [share](bauble::Pose& pose, float time) {
                Curl(pose, share * Clamp01(time));
            }));
        state.timeParameter = "Time";
        controller->AddTrigger(name, name);
    }
    return controller;
}

void AddMandrel(Ref<Node> root) {
    const Shape rod = Cylinder(0.0285f, 0.2f, 0.002f, 36).Turned({0, 0, 90}).Moved({0.08f, 0, 0});
    // Dark, so that the curling spoon stands out against it.
    AddPart(AddNode(root, "Mandrel", {AXIS}), "Rod", rod, Paint(INK, 0.3f));
    const float height = AXIS.y - stage::BENCH_TOP;
    const Shape post = RoundedBox({0.034f, height, 0.034f}, 0.006f).Moved({0.16f, -height / 2, 0});
    const Shape head = RoundedBox({0.06f, 0.07f, 0.07f}, 0.012f).Moved({0.16f, 0, 0});
    const Shape foot = RoundedBox({0.13f, 0.014f, 0.11f}, 0.005f).Moved({0.16f, 0.007f - height, 0});
    AddPart(AddNode(root, "Stand", {AXIS}), "Post", post + head + foot, Paint(LILAC, 0.3f));
}

// A press plate on a column, over the spoon's middle; its origin is the bottom of the plate.
Ref<Node> AddPress(Ref<Node> root) {
    Ref<Node> press = AddNode(root, "WorkTable", {AXIS + Vec3(0, PRESS_REST, 0)});
    const Shape plate = RoundedBox({0.05f, 0.012f, 0.05f}, 0.003f).Moved({0.01f, 0.006f, 0});
    const Shape column = Cylinder(0.008f, 0.2f, 0.002f, 20).Moved({0.01f, 0.112f, 0});
    AddPart(press, "Plate", plate, Metal(STEEL_METAL, 0.25f));
    AddPart(press, "Column", column, Paint(INK, 0.35f));
    return press;
}

Ref<Node> LineBendStepTemplate() {
    Ref<Node> root = Node::Create("LineBendStep");
    root->SetActive(false);
    Ref<LineBendStep> step = root->Add<LineBendStep>();
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {AXIS});
    AddMandrel(root);

    Ref<SkinnedMeshRenderer> skin = AddWith<SkinnedMeshRenderer>(root, "Skin", {AXIS - CENTRE});
    Ref<Node> parent = skin->node;
    for (int i = 0; i < BONES; ++i) {
        const Vec3 place = i == 0 ? Vec3(0, BONE_HEIGHT, -LineBendStep::SPOON_DEPTH) : Vec3(0, 0, -SPACING);
        parent = AddNode(parent, BoneName(i), {place});
        step->bones.push_back(parent);
    }
    skin->rootBone = step->bones[0];
    // Filled with the spoon when the bend begins.
    skin->mesh = MakeAsset<Mesh>();
    skin->node->SetActive(false);
    step->skinnedMeshRenderer = skin;
    step->bendAnimator = skin->node->Add<Animator>();
    step->bendAnimator->controller = BendController();
    step->bendAnimator->SetEnabled(false);

    step->bendWorkTable = AddPress(root);
    const float rest = step->bendWorkTable->LocalPosition().y, contact = AXIS.y + CONTACT;
    step->bendDownAnimationCurve = Curve::Smooth({{0, rest}, {0.75f, contact + 0.002f}, {1, contact}});
    step->bendUpAnimationCurve = Curve::Smooth({{0, contact}, {0.3f, contact + 0.01f}, {1, rest}});
    step->bendParticle = AddSparkles(AddNode(root, "Hit", {AXIS + Vec3(-0.012f, CONTACT, 0)}), 0.02f);

    // From above and to one side, so that the spoon's top shows as it curls rather than its edge; the paint
    // choice, which always follows, goes back to the show's view.
    const float yaw = glm::radians(BEND_VIEW_YAW), pitch = glm::radians(BEND_VIEW_PITCH);
    const Vec3 forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(
        root, "Camera", {AXIS - forward * BEND_VIEW_DISTANCE, {BEND_VIEW_PITCH, BEND_VIEW_YAW, 0}});
    camera->fieldOfView = stage::SHOW_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] { Assets::AddTemplate("LineBendStep", LineBendStepTemplate); });

}  // namespace
}  // namespace bauble
