// "Delivery": a garden terrace where a boy proposes to a girl with the finished ring, or where a girl shows
// it off alone. It stands well away from the workbench, the shop and the hand-over show.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/customers/clothes.h"
#include "content/progression/customers/people.h"
#include "content/progression/customers/skeleton.h"
#include "content/stage/props.h"
#include "platform/animation/pose.h"
#include "platform/render/fog.h"
#include "progression/customers/jewel_pos.h"
#include "steps/delivery/delivery_step.h"

namespace bauble {
namespace {

using namespace kit;

const Vec3 TERRACE_PLACE{120, 0, 0};
// The pair stand facing each other across the middle, so that the near camera swings round past his
// shoulder to her face; it stands off to her side and a little high, so that his back does not fill the
// picture, and ends before them, looking a little to her side at the height of the ring that he holds out,
// so that her face and the ring stay in view on the narrowest screen. The girl alone stands in the middle,
// facing the camera.
const Vec3 BOY_PLACE{0.36f, 0, 0};
const Vec3 GIRL_PLACE{-0.36f, 0, 0};
const Vec3 PAIR_MIDDLE{0, 1.1f, 0};
const Vec3 NEAR_LOOK{-0.12f, 1.12f, 0};
constexpr float NEAR_FIELD_OF_VIEW = 38;
const Vec3 NEAR_OFFSET{-1.9f, 0.3f, 3.4f};
constexpr std::string_view BOY = "theo";
constexpr std::string_view GIRL = "luna";
// The close-up's hand is three and a half times life size, and the ring on it half that.
constexpr float HAND_SIZE = 3.5f;
constexpr float HAND_RING_SIZE = 1.8f;
const Vec3 HAND_PLACE{0, 1.15f, 0};
constexpr Color GRASS = Color::Hex(0x9BE3B4);
constexpr Color SKY_TOP = Color::Hex(0x9ED8FF);
constexpr Color TERRACE_FOG = Color::Hex(0xFFE7F0);

// The place of the figure's ring: on her finger.
Ref<Node> RingPlace(Ref<Node> figure) { return figure->GetInChildren<JewelPos>(Search::All)->node; }

Ref<Animator> AddFigure(Ref<Node> parent, std::string_view who, const kit::Pose& pose,
                        std::string_view moves) {
    Ref<Animator> animator = AddCopy(parent, people::TemplateKey(who), pose)->Get<Animator>();
    animator->controller = Assets::Load<AnimatorController>(moves);
    return animator;
}

// A state whose time is "ShowRingMotion".
AnimatorState& AddMotion(AnimatorController& controller, Asset<AnimationClip> clip) {
    AnimatorState& state = controller.AddState(std::move(clip), 0.2f);
    state.timeParameter = DeliveryStep::SHOW_RING_MOTION;
    return state;
}

Asset<AnimatorController> MotionController(AnimationClip::Track succeed, AnimationClip::Track failing) {
    auto controller = MakeAsset<AnimatorController>();
    AddMotion(*controller, MakeClip("show", 1, Loop::No, std::move(succeed)));
    if (failing) {
        AddMotion(*controller, MakeClip("fail", 1, Loop::No, std::move(failing)));
        controller->AddTrigger(DeliveryStep::FAIL_TRIGGER, "fail");
    }
    return controller;
}

// The ring on her finger pops and turns as she shows it; on a failure it tips over.
Asset<AnimatorController> RingController() {
    return MotionController(
        [](bauble::Pose& pose, float t) {
            pose.Grow("Ring Slot 1", Vec3(1 + 0.35f * std::sin(PI * glm::clamp(t * 3, 0.f, 1.f))));
            pose.Turn("Ring Slot 1", {0, 0, 720 * t});
        },
        [](bauble::Pose& pose, float t) {
            pose.Turn("Ring Slot 1", {0, 0, 40 * glm::smoothstep(0.f, 0.4f, t)});
            pose.Grow("Ring Slot 1", Vec3(1 - 0.2f * t));
        });
}

// Her cape billows with joy, and hangs when she is let down.
Asset<AnimatorController> CapeController() {
    return MotionController(
        [](bauble::Pose& pose, float t) {
            pose.Turn("", {-18 * std::sin(PI * t) - 4 * std::sin(9 * t), 0, 0});
        },
        [](bauble::Pose& pose, float t) {
            pose.Turn("", {3 * glm::smoothstep(0.f, 0.3f, t), 0, 0});
        });
}

// The camera comes in on the ring and rises a little.
Asset<AnimatorController> ShowCameraController() {
    return MotionController(
        [](bauble::Pose& pose, float t) {
            const float s = glm::smoothstep(0.f, 1.f, t);
            pose.Position("Show Ring Camera 1", Vec3(0.4f * s, 1.35f + 0.1f * s, 3.3f - 0.9f * s));
        },
        {});
}

Ref<VirtualCamera> AddShot(Ref<Node> parent, std::string name, Vec3 place, Ref<Node> lookAt,
                           float fieldOfView, float blendSeconds = 0.6f) {
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(parent, std::move(name), {place});
    camera->lookAt = lookAt;
    camera->fieldOfView = fieldOfView;
    camera->blendSeconds = blendSeconds;
    camera->SetEnabled(false);
    return camera;
}

void AddTerrace(Ref<Node> root) {
    AddPart(root, "Lawn", Cylinder(6, 0.02f, 0.005f, 64).Moved({0, -0.02f, 0}), Matte(GRASS))->castsShadow =
        false;
    AddPart(root, "Terrace", Cylinder(1.5f, 0.06f, 0.02f, 48), Matte(CREAM));
    AddPart(root, "Sky", Quad({30, 14}).Turned({0, 180, 0}), Unlit(SKY_TOP), {{0, 6, -9}})->castsShadow =
        false;
    // An arch of flowers behind the pair, and plants about the terrace.
    Shape arch;
    for (int i = 0; i <= 14; ++i) {
        const float a = PI * i / 14;
        const Vec3 at{1.25f * std::cos(a), 1.2f + 1.1f * std::sin(a), -0.9f};
        arch += Sphere(0.16f, 12).Moved(at).Tinted(i % 2 ? PINK : CREAM);
    }
    arch += Cylinder(0.05f, 1.3f).Moved({-1.25f, 0, -0.9f}).Doubled(0).Tinted(WOOD);
    AddPart(root, "Flower Arch", arch, Matte());
    const Shape plant = stage::PottedPlant().Scaled(9);
    AddPart(root, "Plants",
            plant.Moved({1.9f, 0, -0.6f}).Doubled(0) + plant.Moved({2.6f, 0, -2.2f}).Doubled(0),
            Paint(WHITE, 0.5f));
    AddPart(root, "Bunting", stage::Bunting().Turned({0, 90, 0}).Scaled(5).Moved({0, 3, -1.6f}), Matte());
    Ref<Fog> fog = AddWith<Fog>(root, "Fog");
    fog->color = TERRACE_FOG;
    fog->startDistance = 6;
    fog->endDistance = 24;
}

void AddPair(Ref<DeliveryStep> step) {
    Ref<Node> root = step->node;
    step->boyAnimator = AddFigure(root, BOY, {BOY_PLACE, {0, -90, 0}}, people::PROPOSAL_CONTROLLER);
    step->girlAnimator = AddFigure(root, GIRL, {GIRL_PLACE, {0, 90, 0}}, people::ANSWER_CONTROLLER);
    step->ringBoySlot = RingPlace(step->boyAnimator->node);
    step->ringGirlSlot = RingPlace(step->girlAnimator->node);

    Ref<Node> middle = AddNode(root, "Pair Middle", {PAIR_MIDDLE});
    Ref<Node> look = AddNode(root, "Near Look", {NEAR_LOOK});
    step->nearCamera =
        AddShot(root, "Near Camera", PAIR_MIDDLE + NEAR_OFFSET, look, NEAR_FIELD_OF_VIEW, 0.8f);
    Ref<OrbitalFollow> orbit = step->nearCamera->node->Add<OrbitalFollow>();
    orbit->follow = middle;
    orbit->followOffset = NEAR_OFFSET;
    Ref<Node> faces = AddNode(root, "Faces", {{0, 1.38f, 0}});
    // From the hand's close-up the picture cuts to the pair from before them, and drifts in to the kiss from
    // there, so that it never swings round behind his head.
    step->kissCamera = AddShot(root, "Kiss Camera", {-0.05f, 1.5f, 3.4f}, faces, 32, 0);
    step->kissCamera1 = AddShot(root, "Kiss Camera 1", {-0.2f, 1.5f, 2.6f}, faces, 32, 3.5f);
    step->angryCamera = AddShot(root, "Angry Camera", {0.9f, 1.5f, 1.6f}, faces, 30);
    step->kissParticle = AddHearts(AddNode(root, "Hearts", {{0, 1.55f, 0.1f}}), 0.5f);
    step->starParticle = AddConfetti(AddNode(root, "Stars", {{0, 2.2f, 0.2f}}), 0.9f);
}

// The boy's hand, held out for the close-up, with its fingers towards the girl.
void AddHandCloseUp(Ref<DeliveryStep> step) {
    const people::Look skin{.skin = Color::Hex(0xDDA070)};
    step->hand =
        AddPart(step->node, "Hand", people::Hand(skin).Scaled(HAND_SIZE), Matte(), {HAND_PLACE, {0, 0, 90}})
            ->node;
    step->ringHandSlot = AddNode(step->hand, "Ring Hand Slot",
                                 {people::RING_FINGER * HAND_SIZE, {90, 0, 0}, Vec3(HAND_RING_SIZE)});
    Ref<Node> finger = AddNode(step->node, "Finger", {HAND_PLACE + Vec3(0.4f, 0, 0)});
    step->ringCamera = AddShot(step->node, "Ring Camera", HAND_PLACE + Vec3(0.3f, 0.4f, 2.6f), finger, 30, 0);
}

void AddGirlAlone(Ref<DeliveryStep> step) {
    Ref<Node> root = step->node;
    step->girlAnimator1 = AddFigure(root, GIRL, {}, people::SHOWCASE_CONTROLLER);
    Ref<Node> girl = step->girlAnimator1->node;
    step->ringAnimator = AddWith<Animator>(RingPlace(girl), "Ring Motion");
    step->ringAnimator->controller = RingController();
    step->ringHandSlot1 = AddNode(step->ringAnimator->node, "Ring Slot 1");

    Ref<Node> body = girl->Find("Figure/Body");
    step->girlClothAnimator = AddPart(body, "Cape", people::Cape(Lighter(BERRY, 0.35f)).Moved(-people::NECK),
                                      Matte(), {people::NECK - people::HIPS})
                                  ->node->Add<Animator>();
    step->girlClothAnimator->controller = CapeController();

    step->cameraAnimator = AddWith<Animator>(root, "Camera Motion");
    step->cameraAnimator->controller = ShowCameraController();
    Ref<Node> chest = AddNode(root, "Her Hands", {{0, 1.15f, 0.2f}});
    step->showRingCamera1 =
        AddShot(step->cameraAnimator->node, "Show Ring Camera 1", {0, 1.35f, 3.3f}, chest, 38, 0);
    step->showRingCamera2 = AddShot(root, "Show Ring Camera 2", {-0.6f, 1.3f, 1.5f}, chest, 30);
}

void DeliveryScene() {
    Ref<DeliveryStep> step = AddWith<DeliveryStep>(nullptr, "Delivery", {TERRACE_PLACE});
    AddTerrace(step->node);
    AddPair(step);
    AddHandCloseUp(step);
    AddGirlAlone(step);
    step->blinkParticle = AddSparkles(step->node, 0.12f);
}

const Registration content([] { Assets::AddScene("Scenes/Delivery", DeliveryScene); });

}  // namespace
}  // namespace bauble
