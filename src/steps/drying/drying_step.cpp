/*
 * Dries a workpiece by painting over it and measuring the paint. Setting the target scales the
 * workpiece and seats it in the slot; the routine then lays a white coat on its mesh, gives that
 * coat to the dryer's sphere and switches the dryer on. From there two updates run side by side:
 * the dryer's follows the pointer and blows, while the step's turns the workpiece and reads the
 * counter into the progress. The routine waits for enough progress or for Done, then covers the
 * rest in one go. SetTarget must come before StartStep, which uses the target at once.
 */
#include "steps/drying/drying_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/paint/material_cloner.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/framework/objectives.h"

namespace bauble {
namespace {

constexpr float MOVE_SECONDS = 0.6f;
constexpr float OFFSET_LIMIT_SHARE = 1.f / 6;
constexpr float OFFSET_CUT = 2.5f;
const Vec3 WORLD_LEFT{-1, 0, 0};
// What counts as fully dry, of the surface.
constexpr float NUT_DRY = 0.8f;
constexpr float LINE_DRY = 0.7f;

Ref<Camera> CameraOf(const OptionalRef<Camera>& authored) {
    return authored ? Ref<Camera>(authored) : Camera::Main();
}

}  // namespace

void DryingMachine::Start() {
    hitBetween->SetEnabled(false);
    if (!mainCamera) mainCamera = Camera::Main();
    animator->SetEnabled(false);
}

// The step can end with the finger still down, and a disabled dryer gets no Update to see the
// release, so the sound is stopped here as well.
void DryingMachine::OnDisable() {
    if (SoundManager::Instance) SoundManager::Instance->StopSFX(DRYER_SOUND);
}

// Only prepares the stroke: the caller has to keep hitBetween enabled for some frames afterwards
// for it to be painted.
void DryingMachine::CompletePainting(float radius) {
    paintSphere->radius = radius;
    hitEnd->SetPosition(target->Position());
}

void DryingMachine::Update() {
    const Vec2 pointer = Input::PointerPosition();
    if (UIUtils::PressedOnScene()) {
        canMoveSpray = true;
        // Still spraying at a new press means that no release was handled since the last one; the
        // dryer then moves by the old offset before beginSpray measures a new one.
        if (isSpraying) moveTo(pointer);
        beginSpray(pointer);
    }
    if (Input::PointerReleased()) {
        canMoveSpray = false;
        endSpray();
        hitBetween->SetEnabled(false);
    }
    if (canMoveSpray && Input::PointerHeld() && isSpraying) moveTo(pointer);
}

void DryingMachine::beginSpray(Vec2 pointer) {
    sprayParticle->Play();
    hitBetween->SetEnabled(true);
    isSpraying = true;
    animator->SetEnabled(true);
    SoundManager::Instance->PlaySFX(DRYER_SOUND, true);
    const Vec3 onScreen = CameraOf(mainCamera)->WorldToScreenPoint(node->Position());
    // A dryer seen at (500, 300) and pressed at (420, 100) gives the offset (80, 200), which
    // moveTo adds to each later pointer position, so the dryer does not jump to the finger.
    mouseOffset = Vec3(Vec2(onScreen) - pointer, onScreen.z);
}

void DryingMachine::endSpray() {
    isSpraying = false;
    sprayParticle->Stop();
    animator->SetEnabled(false);
    SoundManager::Instance->StopSFX(DRYER_SOUND);
}

void DryingMachine::moveTo(Vec2 pointer) {
    const Ray ray = CameraOf(mainCamera)->ScreenPointToRay(pointer + Vec2(mouseOffset));
    // A ray that misses the layer leaves the dryer where it was.
    if (const auto hit = Physics::Raycast(ray, Physics::RAY_REACH, {Layer::Spray}))
        node->SetPosition(hit->point);
    // A lean of its own at each move would add up frame after frame, so the dryer keeps its rotation and
    // leans once by the authored amount.
    if (lookUpOffset != 0) node->SetLocalEulerAngles({lookUpOffset, node->LocalEulerAngles().y, 0});
    const Vec2 screen = Screen::Size();
    const float screenSquared = glm::dot(screen, screen);
    const Vec2 offset(mouseOffset);
    // Both sides are squared, so the limit is the root of 1/6, about 0.41 of the screen's
    // diagonal, and a longer offset is cut to 0.4 of it. On 1080 by 1920 the diagonal is about
    // 2203, so an offset over 899 pixels becomes 881 long in the same direction.
    if (glm::dot(offset, offset) > screenSquared * OFFSET_LIMIT_SHARE) {
        const Vec2 cut = glm::normalize(offset) * (std::sqrt(screenSquared) / OFFSET_CUT);
        mouseOffset = Vec3(cut, mouseOffset.z);
    }
}

void DryingStep::Start() {
    AbstractStep::Start();
    // Off until the routine switches it on, unless that has happened already.
    if (!isStart) dryingMachine->SetEnabled(false);
}

void DryingStep::SetTarget(Ref<Node> value) {
    target = value;
    const ObjectiveType kind = value->Get<BaseObjective>()->ObjectiveType();
    if (kind == ObjectiveType::Nut) complateRatio = NUT_DRY;
    if (kind == ObjectiveType::Line) complateRatio = LINE_DRY;
    const Ref<Node> model = value->Get<BaseObjective>()->Model();
    const Vec3 size = model->GetInChildren<MeshRenderer>()->mesh->GetBounds().Size();
    const float side = std::max({size.x, size.y, size.z});
    // The slot takes the scale because OnTargetChanged brings the workpiece itself to unit scale:
    // a largest side of 0.5 gives 0.2 / 0.5 = 0.4. It is set before the workpiece is parented, so
    // the change of size is spread over the move. A mesh without extent would divide by zero.
    if (side > 0) targetSlot->SetLocalScale(Vec3(referecenceSize / side));
    OnTargetChanged(value, MOVE_SECONDS);
}

void DryingStep::setUpPaintable() {
    const Ref<Node> model = target->Get<BaseObjective>()->Model()->GetInChildren<MeshRenderer>()->node;
    const Ref<Paintable> paintable = model->GetOrAdd<Paintable>();
    const Ref<MaterialCloner> cloner = model->Add<MaterialCloner>();
    cloner->SetEnabled(false);
    cloner->index = 1;
    const Ref<PaintableTexture> coat = model->Add<PaintableTexture>();
    coat->slot = 1;
    coat->property = "_PaintableTex";
    coat->startColor = WHITE;
    coat->SetEnabled(true);
    cloner->SetEnabled(true);
    // Off and on again, so that the paintable is enabled afresh with the cloner and the coat in
    // place.
    paintable->SetEnabled(false);
    paintable->SetEnabled(true);
    changeCounter = model->Add<ChangeCounter>();
    // The coat starts white, every texel of it unlike the clear that the dryer lays, so the share counted
    // falls from 1 as the dryer covers the ring.
    changeCounter->texture = coat;
    changeCounter->color = CLEAR;
    // The sphere has to paint the same texture that the counter reads, or the progress would stand
    // still.
    dryingMachine->paintSphere->target = coat;
}

Routine DryingStep::StartStep() {
    setUpPaintable();
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    dryingWindow = mainWindow->LoadWindow<DryingWindow>("UI_DryingWindow");
    co_await WaitSeconds(1);

    dryingMachine->SetEnabled(true);
    dryingMachine->SetTarget(target);
    mainWindow->ShowSlideGesture(true, "SWIPE TO DRY");
    dryingWindow->ShowProgressBar(true);
    // Lets Update work. The routine does not wait again until sprayRotate is set up, so Update
    // never finds it empty.
    isStart = true;
    sprayRotate = target->Add<SprayRotate>();
    sprayRotate->highRotationSpeed = HIGH_ROTATION_SPEED;
    sprayRotate->lowRotationSpeed = LOW_ROTATION_SPEED;
    sprayRotate->yawCurve = targetYawCurve;
    Flag done;
    dryingWindow->SetDoneButtonClickAction(done.Setter());
    // By reference: GCC 12 frees twice what a lambda in a co_await captures by value.
    co_await WaitUntil([this, &done] { return done.IsSet() || isPaintComplete; });

    // The last release may have switched this off, and the closing stroke needs it on.
    dryingMachine->hitBetween->SetEnabled(true);
    dryingMachine->CompletePainting(COMPLETE_RADIUS);
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    dryingMachine->hitBetween->SetEnabled(false);
    dryingMachine->node->SetActive(false);
    co_await WaitSeconds(0.7f);
    // Cleared before sprayRotate and the window go, since Update uses both while this is set.
    isStart = false;
    sprayRotate->DestroyComponent();
    dryingWindow->Destroy();
}

void DryingStep::Update() {
    if (!isStart) return;
    if (UIUtils::PressedOnScene()) {
        canMoveSpray = true;
        mainWindow->ShowSlideGesture(false, "");
    }
    if (Input::PointerReleased()) canMoveSpray = false;
    if (canMoveSpray && Input::PointerHeld()) {
        Vec3 toDryer = dryingMachine->hitBetween->node->Position() - target->Position();
        toDryer.y = 0;
        // Straight above or below the workpiece there is no direction to normalize; left stands
        // in, which gives a yaw of 0.
        const Vec3 n = glm::length(toDryer) > 0 ? glm::normalize(toDryer) : WORLD_LEFT;
        // Runs from 0 with the dryer on the left to 2 on the right, and the cross product gives
        // the side. A dryer towards -z gives v = 1 and a yaw of 40, one towards +z gives -1 and
        // -40.
        float v = 1 - glm::dot(n, WORLD_LEFT);
        if (glm::cross(n, WORLD_LEFT).y < 0) v = -v;
        sprayRotate->yaw = YAW_RANGE * v;
        Haptics::Play(Haptic::LightImpact);
        sprayRotate->SetLowSpeed(true);
        // A counter that has not counted yet reads 0, as a ring that is all dry would.
        if (changeCounter->Total() > 0) {
            // For a nut, a counted share of 0.4 means 0.6 covered, and 0.6 / 0.8 = 0.75. The step
            // completes above 0.95, so once more than 0.76 of the nut is covered.
            progress = complateRatio > 0 ? (1 - changeCounter->Ratio()) / complateRatio : 1;
        }
        dryingWindow->SetProgress(progress);
        if (progress > COMPLETE_PROGRESS) isPaintComplete = true;
        if (progress > DONE_PROGRESS) dryingWindow->ShowDoneButton(true);
    } else {
        sprayRotate->SetLowSpeed(false);
    }
}

}  // namespace bauble
