/*
 * Grinds in two strands that share their state: StartStep, a coroutine, brings the target into its
 * slot, measures the heights, loads the grinder model and opens the window, and Update then moves
 * the grinder every frame until done is pressed. Update turns a held pointer into a new height,
 * which goes through updateMesh for the mesh, sparks, sound and swing, then through
 * updateProgressBar for the bar and the guide's colour. reachedPosition, the lowest height so far,
 * ties them together: only going below it cuts anything. isStarted keeps Update out until all that
 * it uses exists.
 */
#include "steps/abrase/line_abrase_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/abrase/grind_phase.h"
#include "steps/framework/fail_prompt.h"

namespace bauble {
namespace {

constexpr Color GUIDE_CORRECT = Color::Hex(0x4CD964);
constexpr Color GUIDE_WRONG = BLACK;
constexpr float INTO_SLOT_SECONDS = 1;
// Longer than INTO_SLOT_SECONDS, so that on a first try the spoon has come to rest before its
// heights are measured.
constexpr float FIRST_WAIT_SECONDS = 1.1f;
// Where the grinder waits over the spoon's top.
constexpr float REST_GAP = 0.01f;
constexpr float SWING_SECONDS = 0.6f;
// Within this of the deepest point so far the descent slows by its curve.
constexpr float CURVE_MARGIN = 0.0008f;

}  // namespace

void LineAbraseStep::SetTarget(Ref<Node> value) {
    target = value;
    // The player may already stand partway through its sequence, so its present time is kept as
    // the zero to which updateMesh adds the grind.
    asPlayer = value->GetInChildren<MeshSequencePlayer>(Search::All);
    aspStartTime = asPlayer->NormalizedTime();
}

void LineAbraseStep::Start() {
    AbstractStep::Start();
    correctCutlineProjector->SetActive(false);
}

void LineAbraseStep::onStepBegin() {
    target->SetParent(objectiveWrap, Keep::World);
    Tween::MoveLocal(target, Vec3(0), INTO_SLOT_SECONDS);
    Tween::RotateLocal(target, Vec3(0), INTO_SLOT_SECONDS);
}

// Reads world bounds, so it needs the spoon in its final place. With a top at 0.50, a
// correctOffset of 0.02 and a maxMoveOffset of 0.05, the mark lies at 0.48 and the lowest height
// at 0.45.
void LineAbraseStep::convertOffsetToWorld() {
    const Bounds bounds = target->GetInChildren<MeshRenderer>(Search::All)->WorldBounds();
    touchYAxisValue = bounds.max.y;
    correctYAxisValue = touchYAxisValue - correctOffset;
    minYAxisValue = touchYAxisValue - maxMoveOffset;
}

void LineAbraseStep::prepareCut() {
    convertOffsetToWorld();
    const Vec3 spoon = target->Position();
    correctCutlineProjector->SetPosition({spoon.x, correctYAxisValue, spoon.z});
    correctCutlineProjector->SetActive(true);
    guideMaterial = correctCutlineProjector->GetInChildren<MeshRenderer>(Search::All)->OwnMaterial(0);
    changeCutlinePorjector(isPerfect);

    const Vec3 rest = abraser->Position();
    // Also the place that Update brings the grinder back to whenever it is not being pressed down.
    originAbrasePosition = {rest.x, touchYAxisValue + REST_GAP, rest.z};
    abraser->SetPosition(originAbrasePosition);
    sparksParent = abraseParticle->node->Parent();
    sparksPlace = sparksParent->Position();

    const float startZ = originAbrasePosition.z;
    sideMotion = Tween::Value(abraser, 0, 1, SWING_SECONDS,
                              [this, startZ](float v) {
                                  // The offset is added to the fixed startZ, not to the current z,
                                  // so the swing cannot drift. x and y are read afresh because
                                  // Update lowers the grinder while this tween runs.
                                  const float offset = abraserMoveCurve.Evaluate(v);
                                  Vec3 position = abraser->Position();
                                  abraser->SetPosition({position.x, position.y, startZ + offset});
                                  const Vec3 sparks = sparksParent->Position();
                                  sparksParent->SetPosition({sparksPlace.x, sparks.y, sparksPlace.z});
                                  // The sign of the offset picks the side, not the direction of
                                  // travel; an offset of exactly 0 takes the half turn.
                                  sparksParent->SetLocalEulerAngles(offset > 0 ? Vec3(0) : Vec3(0, 180, 0));
                              })
                     .Loop()
                     .Hold();
    // Grinding releases it.
    sideMotionHeld = true;
}

void LineAbraseStep::holdSideMotion() {
    // The flag mirrors the tween's state, so each Hold or Release happens once per change. Whoever
    // holds or releases sideMotion must set it too.
    if (sideMotionHeld) return;
    sideMotion.Hold();
    sideMotionHeld = true;
}

void LineAbraseStep::chooseAbraser() {
    SwitchAbraser(abraserConfig->GetSkinItem(ToolSkinId(GameItemType::Abraser))->ModelRef);
}

void LineAbraseStep::SwitchAbraser(const std::string& modelKey) {
    const Ref<Node> model = Instantiate(Assets::LoadTemplate(modelKey), abraser);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat());
    if (lastAbraserModel) lastAbraserModel->Destroy();
    lastAbraserModel = model;
}

bool LineAbraseStep::checkAbrasePositionCorrect(float y) {
    isPerfect = std::abs(y - correctYAxisValue) < correntPositionRange;
    return isPerfect;
}

void LineAbraseStep::changeCutlinePorjector(bool correct) {
    if (guideMaterial) guideMaterial->SetMainColor(correct ? GUIDE_CORRECT : GUIDE_WRONG);
}

void LineAbraseStep::Update() {
    if (!isStarted) return;
    if (Input::PointerPressed()) {
        mainWindow->HideTips();
        abraserWindow->ShowSwipeTip(false);
        // Only the press decides: a drag that begins on the UI never lowers the grinder, and one
        // that begins on the scene goes on lowering it even when it slides over a button.
        if (!UIUtils::IsPointerOverUIObject(Input::PointerPosition())) enableMoveDown = true;
    }
    if (Input::PointerReleased()) {
        stopGrinding();
        enableMoveDown = false;
    } else if (enableMoveDown && Input::PointerHeld()) {
        const float a = abraser->Position().y;
        float factor = 1;
        // Ground that is already cut is crossed at full speed. With reachedPosition at 0.4800 the
        // factor stays 1 at 0.4900, while at 0.4807 the curve takes over.
        if (a < touchYAxisValue && a < reachedPosition + CURVE_MARGIN) {
            factor = abraserMoveDonwSpeedCurve.Evaluate(
                Clamp01((touchYAxisValue - a) / (touchYAxisValue - minYAxisValue)));
        }
        float y = a - factor * Time::Delta() * abraserMoveSpeed;
        if (y <= minYAxisValue) {
            y = minYAxisValue;
            isFailed = true;
        }
        const Vec3 position = abraser->Position();
        abraser->SetPosition({position.x, y, position.z});
        // Must run before reachedPosition is lowered. updateMesh compares y with the earlier
        // lowest height, and after the update no y would ever count as deeper.
        updateMesh(y);
        reachedPosition = std::min(reachedPosition, y);
        // The bar gets the lowest height rather than y, so it does not fall back as the grinder
        // rises. Half the range goes to each side of the mark: 0.48 with a range of 0.004 gives a
        // band from 0.482 down to 0.478.
        updateProgressBar(reachedPosition, touchYAxisValue, correctYAxisValue + correntPositionRange * 0.5f,
                          correctYAxisValue - correntPositionRange * 0.5f, minYAxisValue);
        return;
    }
    // Reached on release and with no valid press. stopGrinding has held the swing by then, so z
    // can ease back to its start as well.
    abraser->SetPosition(
        MoveTowards(abraser->Position(), originAbrasePosition, abraseMoveUpSpeed * Time::Delta()));
}

void LineAbraseStep::stopGrinding() {
    SoundManager::Instance->StopSFX(SoundsClip::hand_grinder_loop);
    abraseParticle->Stop();
    holdSideMotion();
}

void LineAbraseStep::updateMesh(float y) {
    // Above the top, or no deeper than before, nothing is cut and the swing rests. This includes a
    // grinder that has stopped at the lowest height.
    if (touchYAxisValue - y <= 0 || y >= reachedPosition) {
        holdSideMotion();
        return;
    }
    if (!SoundManager::Instance->IsPlayingSFX(SoundsClip::hand_grinder_loop)) {
        SoundManager::Instance->PlaySFX(SoundsClip::hand_grinder_loop, true);
    }
    if (!abraseParticle->IsEmitting()) abraseParticle->Play();
    if (sideMotionHeld) {
        sideMotion.Release();
        sideMotionHeld = false;
    }
    Haptics::Play(Haptic::MediumImpact);
    // Worked out from the whole depth each time, so nothing adds up over the frames. A start time
    // of 0.2 and a depth of 0.018, with distanceToTime at 0.18, give 0.3.
    asPlayer->SetNormalizedTime(aspStartTime + (touchYAxisValue - y) / distanceToTime);
}

void LineAbraseStep::updateProgressBar(float cur, float p1, float p2, float p3, float p4) {
    const GrindPhase phase = MeasureGrindPhase(cur, p1, p2, p3, p4, false);
    isPerfect = phase.perfect;
    // An empty progress means the height is off the bar, as on the way down to the first touch,
    // and the last value stays.
    if (phase.progress) abraseProgress = *phase.progress;
    // 1 is the top of the band, so done cannot be pressed before the grind gets there. It stays on
    // show when the grind goes too deep, which is how a failed grind can be ended.
    if (abraseProgress >= 1) abraserWindow->ShowDoneButton(true);
    changeCutlinePorjector(isPerfect);
    abraserWindow->SetPhaseBarProgress(abraseProgress);
}

Routine LineAbraseStep::StartStep() {
    onStepBegin();
    if (!IsRetry) co_await WaitSeconds(FIRST_WAIT_SECONDS);
    co_await NextFrame();
    prepareCut();
    chooseAbraser();

    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    abraserWindow = mainWindow->LoadWindow<AbraseWindow>("UI_AbraseWindow");
    abraserWindow->ShowSwipeTip(true);
    abraserWindow->ShowProgressPhaseBar(true);
    // Comes after the heights, the swing and both windows are ready, because Update uses them
    // without checking.
    isStarted = true;
    Flag done;
    abraserWindow->SetDoneButtonClickAction(done.Setter());
    co_await done;

    // The verdict is the band that the guide showed; nothing ground after it may change it.
    isStarted = false;
    stopGrinding();
    if (!isPerfect) co_await ShowFailWindow(mainWindow, "UI_GrindFailWindow");
    onStepEnd();
}

void LineAbraseStep::onStepEnd() {
    abraserWindow->Destroy();
    // Any height within the band ends on the same exact frame, provided the cut before it was
    // correct too. Otherwise the mesh stays as it was ground.
    if (isPerfect && target->GetInChildren<LineObjective>(Search::All)->IsCutCorrect) {
        asPlayer->SetNormalizedTime(correctASPTime);
    }
    // The swing loops without end and its callback uses this step, so it has to be cancelled here.
    sideMotion.Cancel();
    correctCutlineProjector->SetActive(false);
}

void LineAbraseStep::OnDisable() {
    // A step that is switched off halfway leaves no grinding behind it.
    if (isStarted && SoundManager::Instance) SoundManager::Instance->StopSFX(SoundsClip::hand_grinder_loop);
}

}  // namespace bauble
