/*
 * Runs the grind in two strands that share the step's fields. StartStep is the routine that sets
 * up the nut and the grinder, opens the window, waits for the end and finishes the mesh; while
 * isStarted is set, Update moves the grinder each frame and grind reshapes the mesh. grind leaves
 * the deepest distance in currentOffset and the verdict in isPerfect, and StartStep reads both.
 * SetTarget has to come before StartStep, which uses nutObjective unchecked.
 */
#include "steps/abrase/abrase_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/tweens/tween.h"
#include "progression/flow/level_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/abrase/grind_phase.h"
#include "steps/framework/fail_prompt.h"

namespace bauble {
namespace {

constexpr char GRIND_SOUND[] = "auto_grind";
// The rest height over the axis, and the way from there to about the ring, over which the speed curve runs.
constexpr float CURVE_START = 0.0798257f;
constexpr float CURVE_LENGTH = 0.042587638f;
// Within this of the deepest point so far the curve sets the pace; above it the grinder comes back quickly.
constexpr float RETURN_MARGIN = 0.0004f;
constexpr float RETURN_FACTOR = 0.9f;
// How much of its size the nut loses before it is clean.
constexpr float DIRT_DEPTH = 0.01130272f;
constexpr float REST_HEIGHT = 0.08f;
constexpr float GUIDE_GAP = 0.002f;

}  // namespace

void AbraseStep::SetTarget(Ref<Node> value) {
    target = value;
    nutObjective = value->Get<NutObjective>();
    OnTargetChanged(value, 0.8f);
}

void AbraseStep::Start() {
    AbstractStep::Start();
    marchingAnts->SetActive(false);
    finalRingMesh = finalRing->GetInChildren<MeshRenderer>(Search::All)->mesh;
    const MeshData& ring = finalRingMesh->Data();
    finalRingVertices = ring.vertices;
    finalRingNormals = ring.normals;
    finalRingTangents = ring.tangents;
    reachedOffset = FLOAT_MAX;
    // The highest y of the vertices serves as the radius, which holds for a ring centred on its z
    // axis.
    for (const Vec3& vertex : finalRingVertices) finalRingRadius = std::max(finalRingRadius, vertex.y);
}

Routine AbraseStep::StartStep() {
    co_await preStartStep();
    co_await chooseAbraser();

    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    abraserWindow = mainWindow->LoadWindow<AbraseWindow>("UI_AbraseWindow");
    abraserWindow->ShowSwipeTip(true);
    abraserWindow->ShowProgressPhaseBar(true);
    targetNormals = mesh->Data().normals;
    targetTangents = mesh->Data().tangents;
    isStarted = true;
    co_await WaitUntil([] { return Input::PointerPressed(); });

    abraserWindow->ShowSwipeTip(false);
    Flag done;
    abraserWindow->SetDoneButtonClickAction(done.Setter());
    const Ref<LevelManager> levels = LevelManager::Instance();
    // With a ring radius of 0.03 the first level ends by itself once the distance is under 0.0309;
    // the done button ends it as well.
    if (levels && levels->currentLevel == 0) {
        co_await WaitUntil(
            [this, &done] { return done.IsSet() || currentOffset < finalRingRadius + FIRST_LEVEL_MARGIN; });
    } else {
        co_await done;
    }

    SoundManager::Instance->StopSFX(GRIND_SOUND);
    if (!isPerfect) co_await ShowFailWindow(mainWindow, "UI_GrindFailWindow");

    nutObjective->UpdateMeshCollider();
    mesh->RecalculateBounds();
    isStarted = false;
    // A press beside the fail window may have ground on.
    SoundManager::Instance->StopSFX(GRIND_SOUND);
    abrader->SetActive(false);
    stopSparks();
    canRotateTarget = false;
    // At the ring's own radius the blend's weight is 1, so the outline becomes the ring's,
    // whatever was left of the perfect band. The collider is updated again below because the
    // vertices move here.
    if (isPerfect) blendWithFinalRing(finalRingRadius);
    marchingAnts->SetActive(false);
    // The guide stays with the step rather than travel on with the ring.
    marchingAnts->SetParent(node, Keep::World);
    nutObjective->UpdateMeshCollider();
    abraserWindow->Destroy();
}

Routine AbraseStep::preStartStep() {
    stopSparks();
    SoundManager::Instance->StopSFX(GRIND_SOUND);
    canRotateTarget = true;
    if (IsRetry) {
        co_await NextFrame();
    } else {
        co_await WaitSeconds(1);
    }

    meshRenderer = nutObjective->GetMeshRenderer();
    mesh = nutObjective->GetMesh();
    mesh->RecalculateBounds();
    startBounds = mesh->GetBounds();
    targetTransform = target;
    // The bore runs along the model's z, which the cut has turned to the workpiece's x.
    const Ref<Node> model = nutObjective->Model();
    marchingAnts->SetParent(model, Keep::Local);
    marchingAnts->SetLocalRotation(Quat());
    marchingAnts->SetLocalPosition({0, 0, startBounds.min.z - GUIDE_GAP});
    marchingAnts->SetActive(true);
    // Where the nut stands in its slot, which is where it is once its move there is over.
    originAbrasePosition = objectiveWrap->Position() +
                           objectiveWrap->Rotation() * model->LocalRotation() * FORWARD * startBounds.min.z +
                           Vec3(0, REST_HEIGHT, 0);
    abrader->SetPosition(originAbrasePosition);
    targetVertices = mesh->Data().vertices;
    finalMaterial = nutObjective->GetMaterial();
    marchingAntsMaterial = marchingAnts->GetInChildren<MeshRenderer>(Search::All)->OwnMaterial(0);
}

Routine AbraseStep::chooseAbraser() {
    setAbraser(abraserConfig->GetSkinItem(ToolSkinId(GameItemType::Abraser))->ModelRef);
    co_await NextFrame();
}

void AbraseStep::setAbraser(const std::string& modelRef) {
    const Ref<Node> model = Instantiate(Assets::LoadTemplate(modelRef), abrader);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat());
    if (lastAbraser) lastAbraser->Destroy();
    lastAbraser = model;
}

void AbraseStep::OnDisable() {
    // A step that is switched off halfway leaves no grinding behind it.
    if (isStarted && SoundManager::Instance) SoundManager::Instance->StopSFX(GRIND_SOUND);
}

void AbraseStep::stopSparks() {
    if (abraseParticle->IsEmitting()) abraseParticle->Stop();
}

void AbraseStep::Update() {
    if (canRotateTarget && target) target->Rotate({rotationSpeed * Time::Delta(), 0, 0});
    if (!isStarted) return;
    if (abraseParticle->IsEmitting()) Haptics::Play(Haptic::MediumImpact);

    if (Input::PointerPressed()) {
        SoundManager::Instance->StopSFX(GRIND_SOUND);
        Tween::CancelAll(mainWindow->tips()->node);
        mainWindow->HideTips();
        // A press on the scene arms the descent until the release, so a finger that slides from
        // the scene onto a button grinds on, while one that went down on a button does not start
        // the grinder.
        if (!UIUtils::IsPointerOverUIObject(Input::PointerPosition())) enableMoveDown = true;
    }
    if (Input::PointerReleased()) {
        enableMoveDown = false;
        stopSparks();
    }
    if (!enableMoveDown || !Input::PointerHeld()) {
        abrader->SetPosition(
            MoveTowards(abrader->Position(), originAbrasePosition, abraseMoveUpSpeed * Time::Delta()));
        SoundManager::Instance->StopSFX(GRIND_SOUND);
        return;
    }
    grind();
}

void AbraseStep::grind() {
    const float nutHeight = targetTransform->Position().y;
    Vec3 grinder = abrader->Position();
    const float a = std::abs(nutHeight - grinder.y);
    // With 0.05 as the deepest point, a wheel at 0.06 comes down at the flat 0.9, and below 0.0504
    // the curve takes over. The curve's input runs from 0 at 0.0798 to 1 at about 0.0372. The
    // first descent follows the curve throughout, as reachedOffset starts at the largest float.
    const float factor = a < reachedOffset + RETURN_MARGIN
                             ? speedCurve.Evaluate(Clamp01((CURVE_START - a) / CURVE_LENGTH))
                             : RETURN_FACTOR;
    grinder.y =
        a < minTargetSize ? nutHeight + minTargetSize : grinder.y - factor * Time::Delta() * abraserMoveSpeed;
    abrader->SetPosition(grinder);

    const bool deeper = a <= reachedOffset;
    if (deeper) reachedOffset = a;
    // The smallest distance so far is what counts, so lifting the wheel takes back no progress.
    currentOffset = reachedOffset;
    // On the frame of first contact touchTargetOffset is still -1 here; updateTarget sets it
    // below, so the bar gets the contact distance from the next frame on.
    updateProgressBar(currentOffset, touchTargetOffset, finalRingRadius + PERFECT_BAND, finalRingRadius,
                      minTargetSize);
    if (!deeper) {
        stopSparks();
        return;
    }
    // With a ring radius of 0.03 and a blend start of 0.035, a distance of 0.04 presses the nut,
    // 0.032 blends it towards the ring, and 0.029 presses again, now on the vertices that the
    // blend left in targetVertices.
    if (finalRingRadius < currentOffset && currentOffset < startBlendPosition) {
        // Taken once, so that every frame blends from the same shape; starting from the last
        // result would add the weights up.
        if (blendStartVertices.empty()) blendStartVertices = mesh->Data().vertices;
        blendWithFinalRing(currentOffset);
    } else {
        updateTarget(currentOffset);
    }
    if (canPlayAbraseParitcle && !abraseParticle->IsEmitting()) {
        SoundManager::Instance->PlaySFX(GRIND_SOUND, true);
        abraseParticle->Play();
    }
}

void AbraseStep::updateTarget(float offset) {
    for (Vec3& vertex : targetVertices) {
        // The distance from the axis leaves out z, so a vertex moves straight inwards: at an
        // offset of 0.04, (0.03, 0.04) has r = 0.05 and is scaled by 0.8 to (0.024, 0.032).
        // Vertices already inside stay put, which also keeps r = 0 out of the division.
        const float r = glm::length(Vec2(vertex));
        if (r <= offset) continue;
        vertex.x *= offset / r;
        vertex.y *= offset / r;
        // Set by the first vertex pressed in and not cleared afterwards; until then the wheel
        // comes down without sparks or sound.
        canPlayAbraseParitcle = true;
        if (touchTargetOffset < 0) touchTargetOffset = offset;
    }
    mesh->Edit().vertices = targetVertices;
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    updateDirt(offset);
}

void AbraseStep::updateDirt(float offset) {
    // For a nut 0.1 across, an offset of 0.05 or more leaves the dirt at 1, 0.0443 leaves about
    // half, and 0.038 leaves none.
    const float d = Clamp01(std::clamp(startBounds.Size().x * 0.5f - offset, 0.f, 1.f) / DIRT_DEPTH);
    finalMaterial->SetFloat("_DirtyOpaque", 1 - d);
}

void AbraseStep::blendWithFinalRing(float offset) {
    // A perfect grind can end before the blend began.
    if (blendStartVertices.empty()) blendStartVertices = mesh->Data().vertices;
    const Bounds bounds = mesh->GetBounds();
    // Fits the ring to the nut's own width: for a nut 0.0075 wide and a ring of 0.015 the scale is
    // 0.5, so the blend does not change how wide the nut was cut.
    const float zScale = bounds.Size().z / finalRingWidth;
    const float zCentre = bounds.min.z + 0.5f * bounds.Size().z;
    // The weight is 0 at the blend's start and 1 at the ring: from 0.035 to 0.03, an offset of
    // 0.032 gives 0.6.
    const float t = std::abs(startBlendPosition - offset) / std::abs(startBlendPosition - finalRingRadius);
    const float c = Clamp01(t);
    MeshData& data = mesh->Edit();
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3 start = blendStartVertices[i], ring = finalRingVertices[i];
        data.vertices[i] = {Lerp(Vec2(start), Vec2(ring), c), Lerp(start.z, zCentre + zScale * ring.z, c)};
        data.normals[i] = Lerp(data.normals[i], finalRingNormals[i], c);
        data.tangents[i] = Lerp(data.tangents[i], finalRingTangents[i], t);
    }
    // A grind past the ring presses the ring, not the nut as it was before the blend.
    targetVertices = data.vertices;
    updateDirt(offset);
}

void AbraseStep::updateProgressBar(float cur, float p1, float p2, float p3, float p4) {
    const GrindPhase phase = MeasureGrindPhase(cur, p1, p2, p3, p4, true);
    isPerfect = phase.perfect;
    // When the phase carries no progress the last value stands. The done button appears at 1, and
    // nothing here hides it again.
    if (phase.progress) abraseProgress = *phase.progress;
    if (abraseProgress >= 1) abraserWindow->ShowDoneButton(true);
    abraserWindow->SetPhaseBarProgress(abraseProgress);
    marchingAntsMaterial->SetMainColor(isPerfect ? marchingAntsHighlightColor : marchingAntsNormalColor);
}

}  // namespace bauble
