// "EndingShow": the day's customer at the counter receives her jewel, delighted or not, while the camera
// moves round her in one of three ways. It stands well away from the workbench and the shop.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/progression/customers/people.h"
#include "content/progression/customers/shop_room.h"
#include "content/steps/stage/hand_over_states.h"
#include "platform/animation/pose.h"
#include "platform/render/fog.h"
#include "steps/stage/camera_manager.h"
#include "steps/stage/ending_show.h"
#include "steps/stage/environment_control.h"

namespace bauble {
namespace {

using namespace kit;

// The whole set hangs under a root at this place, so the places below are local to it.
const Vec3 SHOW_PLACE{60, 0, 0};
// In the show's space: the customer stands where the counter's customer does, the camera over the counter.
const Vec3 CUSTOMER_PLACE{0, 0, 0.25f};
const Vec3 RING_PLACE{0, 1.05f, 0.7f};
// The finished ring is the size of a real one; here it must read beside a person.
constexpr float RING_SIZE = 4;
const Vec3 CAMERA_PLACE{0, 1.55f, 3.1f};
const Vec3 LOOK_AT{0, 1.15f, 0.4f};
constexpr float CAMERA_FIELD_OF_VIEW = 40;
constexpr Color SHOW_FOG = Color::Hex(0xFFE3EE);

constexpr float LOOK_SECONDS = EndingShow::PICK_SECONDS;
// Held until the show ends.
constexpr float REACTION_SECONDS = EndingShow::REACTION_SECONDS + EndingShow::STARS_SECONDS + 1;

// Smoothstep clamps its ratio, so this eases from 0 to 1 and then stays there: over 1.5 seconds, t
// = 0.75 gives 0.5 and t = 3 still gives 1. A clip can therefore run longer than its move.
// `seconds` must not be 0.
float Settle(float t, float seconds) { return glm::smoothstep(0.f, 1.f, t / seconds); }

// Where the camera ends each reaction, relative to where it began: closer for joy, further for scorn.
const Vec3 CAMERA_WINS[] = {{0, -0.15f, -1.1f}, {-1.1f, -0.1f, -0.7f}, {1.0f, 0.25f, -0.6f}};
const Vec3 CAMERA_LOSSES[] = {{0, 0.2f, 0.45f}, {-0.6f, 0.3f, 0.2f}, {0.7f, -0.1f, -0.3f}};
// Where the look leaves the camera and the reaction takes it up; both clips must use it, or the
// camera jumps between them.
const Vec3 CAMERA_LOOK{0, -0.05f, -0.45f};

// The clips pose only "Wrap", as an offset from the dolly that carries it, so zero is the camera's
// starting place. The kind of jewel is ignored.
Asset<AnimatorController> CameraController() {
    auto waiting = MakeClip("drift", 6, Loop::Yes, [](bauble::Pose& pose, float t) {
        pose.Position("Wrap", Vec3(0.08f * std::sin(t * 2 * PI / 6), 0, 0));
    });
    return stage::HandOverController(std::move(waiting), [](int, bool win, int variant, bool reacting) {
        if (!reacting)
            return MakeClip("closer", LOOK_SECONDS, Loop::No, [](bauble::Pose& pose, float t) {
                pose.Position("Wrap", CAMERA_LOOK * Settle(t, LOOK_SECONDS));
            });
        // The variant indexes these tables directly, so each needs at least EndingShow::VARIANTS
        // entries. Offsets count from the end of the look: the first win ends at (0, -0.2, -1.55),
        // which brings the camera to z = 3.1 - 1.55 = 1.55.
        const Vec3 to = CAMERA_LOOK + (win ? CAMERA_WINS : CAMERA_LOSSES)[variant];
        return MakeClip("move", REACTION_SECONDS, Loop::No, [to](bauble::Pose& pose, float t) {
            // The move takes the show's own reaction time; for the rest of this longer clip the
            // camera holds its last place while the stars play.
            pose.Position("Wrap", Lerp(CAMERA_LOOK, to, Settle(t, EndingShow::REACTION_SECONDS)));
        });
    });
}

// The ring turns before her; given a smile it rises and spins, given a frown it sinks and tips.
Asset<AnimatorController> RingController() {
    auto waiting = MakeClip("turn", 4, Loop::Yes, [](bauble::Pose& pose, float t) {
        // Four seconds at 90 degrees a second make one whole turn, and the bob repeats every 2
        // seconds, so the loop closes without a jump in either.
        pose.Rotation("Ring Slot", Vec3(15, 90 * t, 0));
        pose.Position("Ring Slot", Vec3(0, 0.02f * std::sin(t * PI), 0));
    });
    return stage::HandOverController(std::move(waiting), [](int, bool win, int variant, bool reacting) {
        if (!reacting)
            return MakeClip("glow", LOOK_SECONDS, Loop::No, [](bauble::Pose& pose, float t) {
                pose.Rotation("Ring Slot", Vec3(15, 90 * t + 200 * t * t, 0));
                pose.Position("Ring Slot", Vec3(0, 0.06f * Settle(t, LOOK_SECONDS), 0));
            });
        const float lift = win ? 0.02f + 0.03f * variant : -0.3f;
        return MakeClip(
            win ? "rise" : "sink", REACTION_SECONDS, Loop::No, [win, lift](bauble::Pose& pose, float t) {
                const float settled = Settle(t, 1.5f);
                // A win spins at a steady 300 degrees a second; a loss starts at 200 a second and
                // dies away, so it never turns past 290.
                const float turn = win ? 90 + 300 * t : 90 + 200 * (1 - std::exp(-t));
                pose.Rotation("Ring Slot", Vec3(15 + (win ? 0 : 55 * settled), turn, win ? 0 : 20 * settled));
                // The height starts at 0.06, where the look clip ends, and eases to `lift`: 0.08
                // for the third win, -0.3 for a loss. Change the 0.06 in both clips together.
                pose.Position("Ring Slot",
                              Vec3(win ? -0.12f * settled : 0, 0.06f + (lift - 0.06f) * settled, 0));
                pose.Grow("Ring Slot", Vec3(win ? 1 + 0.15f * settled : 1 - 0.2f * settled));
            });
    });
}

// Clips name the node they pose, so that node has to be added beneath this animator under exactly
// the name its clips use.
Ref<Animator> AddAnimated(Ref<Node> parent, std::string name, Vec3 place, Asset<AnimatorController> moves) {
    Ref<Animator> animator = AddWith<Animator>(parent, std::move(name), {place});
    animator->controller = std::move(moves);
    return animator;
}

// Each switched off until a step asks for it.
Ref<VirtualCamera> AddStageCamera(Ref<Node> parent, std::string name, Vec3 place, float fieldOfView) {
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(parent, std::move(name), {place});
    // The target is the parent's position plus the ring's local place, (60, 1.05, 0.7) here. The
    // plain sum holds only while the set is neither turned nor scaled.
    camera->node->LookAt(parent->Position() + RING_PLACE);
    camera->fieldOfView = fieldOfView;
    camera->SetEnabled(false);
    return camera;
}

void AddEnvironment(Ref<Node> root) {
    Ref<EnvironmentControl> control = AddWith<EnvironmentControl>(root, "Environment Control");
    control->environment = AddCopy(control->node, shop::ROOM);
    control->background =
        AddPart(control->node, "Background", Quad({14, 7}).Turned({0, 180, 0}), Matte(LILAC), {{0, 3.2f, -4}})
            ->node;
    control->showRingMaterial = Unlit(Lighter(PINK, 0.3f));
    control->finalBackgroundColor = Lighter(PINK, 0.3f);
    // A round rug that marks her place, and the papered arch behind her.
    control->backgroundPlane = AddPart(control->node, "Rug", Cylinder(0.75f, 0.01f, 0.004f, 40), Matte(CREAM),
                                       {CUSTOMER_PLACE + Vec3(0, 0.002f, 0)});
    control->backgroundPlane->castsShadow = false;
    // The mapping spreads one texture over the whole outline, 2.2 wide and 2.95 high: x = 0 maps
    // to 0.5 and the peak to 1. If the outline changes, those divisors must follow.
    const Shape arch =
        Extrude(
            {{-1.1f, 0}, {1.1f, 0}, {1.1f, 2.3f}, {0.8f, 2.75f}, {0, 2.95f}, {-0.8f, 2.75f}, {-1.1f, 2.3f}},
            0.04f, 0.01f)
            .Mapped([](Vec3 point) { return Vec2((point.x + 1.1f) / 2.2f, point.y / 2.95f); });
    Asset<Material> backdrop = MakeAsset<Material>("backdrop");
    backdrop->SetFloat(EnvironmentControl::TEXTURE_ID_PROPERTY, 0);
    backdrop->SetFloat(EnvironmentControl::LERP_RATIO_PROPERTY, 1);
    control->backgroundPlane1 = AddPart(control->node, "Customer Backdrop", arch, backdrop, {{0, 0, -3.7f}});
    control->backgroundPlane1->castsShadow = false;
    control->materials = {backdrop};
    control->backgroundStar = AddTwinkles(control->node, 2.5f)->node;
    control->backgroundStar->SetLocalPosition({0, 1.6f, -1});
    control->backgroundStar->SetActive(false);
    control->starY = 1.6f;

    Ref<Fog> fog = AddWith<Fog>(root, "Fog");
    fog->color = SHOW_FOG;
    // From the opening camera the customer is about 2.9 away, before the fog begins, while the
    // arch, about 6.8 away, already stands inside it.
    fog->startDistance = 4.5f;
    fog->endDistance = 18;
}

void AddStageCameras(Ref<Node> root) {
    Ref<CameraManager> cameras = AddWith<CameraManager>(root, "Stage Cameras");
    cameras->cutVirtualCamera = AddStageCamera(cameras->node, "Cut Camera", {0.6f, 1.3f, 1.6f}, 30);
    cameras->abraseVirtualCamera = AddStageCamera(cameras->node, "Abrase Camera", {-0.6f, 1.3f, 1.6f}, 30);
    cameras->sprayVirtualCamera = AddStageCamera(cameras->node, "Spray Camera", {0, 1.8f, 1.8f}, 30);
    cameras->pedestalVirtualCamera = AddStageCamera(cameras->node, "Pedestal Camera", {0, 1.2f, 2}, 24);
    cameras->jewelVirtaulCamera = AddStageCamera(cameras->node, "Jewel Camera", {0, 1.15f, 1.5f}, 20);
}

void EndingShowScene() {
    Ref<EndingShow> show = AddWith<EndingShow>(nullptr, "EndingShow", {SHOW_PLACE});
    Ref<Node> root = show->node;
    AddEnvironment(root);
    AddStageCameras(root);

    show->customerSlot = AddNode(root, "Customer Slot", {CUSTOMER_PLACE});
    show->customerAnimatorController = Assets::Load<AnimatorController>(people::HAND_OVER_CONTROLLER);
    show->ringAnimator = AddAnimated(root, "Ring Motion", RING_PLACE, RingController());
    // The scale sits on the slot, so a ring hung here is enlarged without touching its own
    // template. The name is the one the ring clips pose.
    show->ringSlot = AddNode(show->ringAnimator->node, "Ring Slot", {.scale = Vec3(RING_SIZE)});

    show->cameraAnimator = AddAnimated(root, "Camera Dolly", CAMERA_PLACE, CameraController());
    show->cameraWrap = AddNode(show->cameraAnimator->node, "Wrap");
    show->cameraLookAt = AddNode(root, "Camera Look At", {LOOK_AT});
    // This camera hangs on the root, not under the wrap, so the clips do not carry it by
    // themselves; the show is given the wrap and the look-at point beside it.
    show->virtualCamera = AddWith<VirtualCamera>(root, "Show Camera");
    show->virtualCamera->fieldOfView = CAMERA_FIELD_OF_VIEW;
    // With no blend the view cuts to the show instead of sweeping across the distance between the
    // workbench and this set.
    show->virtualCamera->blendSeconds = 0;

    Ref<Node> stars = AddNode(root, "Stars", {{0, 1.9f, 0.5f}});
    show->starParticle = AddConfetti(stars, 0.9f);
    AddSparkles(show->starParticle->node, 0.8f);
}

const Registration content([] { Assets::AddScene("Scenes/EndingShow", EndingShowScene); });

}  // namespace
}  // namespace bauble
