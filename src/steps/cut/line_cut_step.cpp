/*
 * Runs the spoon cut from the slide to the verdict. StartStep sets everything up and waits on
 * isStepFinished while Update does the work: moveObjective slides the carrier and renews
 * isPerfect, and a press ends the slide and drives the cutter. The cutter answers through events,
 * with progress going to the window and CutOff to doCut, which poses both parts and releases
 * StartStep. isPerfect thus keeps the verdict of the last frame of the slide, and onStepEnd undoes
 * the parenting and the subscriptions.
 */
#include "steps/cut/line_cut_step.h"

#include "platform/animation/mesh_sequence_player.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scenes.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/cut/fire_shoot.h"
#include "steps/framework/fail_prompt.h"

namespace bauble {
namespace {

constexpr Color GUIDE_CORRECT = Color::Hex(0x4CD964);
constexpr Color GUIDE_WRONG = BLACK;
// The cut-off part leaves along -z at this speed.
constexpr float DROP_SPEED = 0.1f;
// The part falls and the saw ends its pass.
constexpr float AFTER_CUT_SECONDS = 1.5f;

Ref<MeshSequencePlayer> PlayerOf(Ref<Node> model) {
    return model->GetInChildren<MeshSequencePlayer>(Search::All);
}

}  // namespace

void LineCutStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, 0);
}

void LineCutStep::chooseCutter() {
    cutter->SetCutterModel(sawConfig->GetSkinItem(ToolSkinId(GameItemType::Saw))->ModelRef);
    InitParticleEffect();
}

void LineCutStep::InitParticleEffect() {
    const Ref<FireShootCtrl> sparks = Scenes::Find<FireShootCtrl>();
    if (!sparks) {
        Log::Error("InitParticleEffect Failed!!");
        return;
    }
    // Set before ChangeColor, which tints the set that the type picks.
    sparks->m_GameType = FireShootCtrl::GameType::Culinary;
    const auto& colors = lineCutParticleColorConfig->LineCutParticleColors;
    const int id = lineObjective->LineId;
    if (id >= 0 && id < std::ssize(colors)) sparks->ChangeColor(colors[size_t(id)].ParticleColor);
}

bool LineCutStep::checkCutPositionCorrect() {
    // With the default range of 0.01 and speed of 0.01, a carrier that slides straight through the
    // cut is within range for about two seconds, one on each side.
    isPerfect = glm::distance(objectiveWrap->Position(), objectiveCutPosition) < correntPositionRange;
    return isPerfect;
}

void LineCutStep::changeCutlinePorjector(bool correct) {
    correctLineProjector->material->SetMainColor(correct ? GUIDE_CORRECT : GUIDE_WRONG);
}

bool LineCutStep::isCutMore() const { return objectiveWrap->Position().z < objectiveCutPosition.z; }

void LineCutStep::onStepBegin() {
    target->SetParent(objectiveWrap, Keep::World);
    target->SetLocalPosition(Vec3(0));
    target->SetLocalRotation(Quat());
    objectiveWrap->SetPosition(objectiveMoveStartPosition);
    // Placed so that it lies under the blade just when the carrier stands at the cut.
    const Ref<Node> guide = correctLineProjector->node;
    cutlineProjectorOldParent = guide->Parent();
    // If the slide starts at z 0.3 and the cut is at 0.1, the guide starts 0.2 from the blade's
    // line towards +z, and a slide of 0.2 along -z brings it there. The carrier must already stand
    // at its start, because the parenting below fixes this distance.
    guide->SetPosition(cutterLineProjector->node->Position() +
                       Vec3(0, 0, objectiveMoveStartPosition.z - objectiveCutPosition.z));
    guide->SetParent(objectiveWrap, Keep::World);
    guide->SetActive(true);
    // A copy of its own, so that its tint goes with the step.
    correctLineProjector->material = MakeAsset<Material>(*correctLineProjector->material);
    cutter->AddCutEvent(this, &LineCutStep::onCutAction);
    cutter->AddCutProcessEvent(this, &LineCutStep::onCutProcessAction);
}

void LineCutStep::onStepEnd() {
    correctLineProjector->node->SetParent(cutlineProjectorOldParent, Keep::World);
    target->SetParent(nullptr, Keep::World);
    // A cut within the tolerance is shown as the exact one, however little it was off.
    if (isPerfect) PlayerOf(lineObjective->Model())->SetNormalizedTime(correctASPTime);
    if (cutWindow) cutWindow->Destroy();
    cutter->RemoveCutEvent(this);
    cutter->RemoveCutProcessEvent(this);
    lineObjective->IsCutCorrect = isPerfect;
}

void LineCutStep::OnDisable() {
    enableCut = false;
    enableMoveObjective = false;
}

void LineCutStep::moveObjective() {
    Vec3 position = objectiveWrap->Position();
    position.z -= moveSpeed * Time::Delta();
    if (position.z <= objectiveMoveEndPosition.z) {
        position.z = objectiveMoveEndPosition.z;
        enableMoveObjective = false;
    }
    objectiveWrap->SetPosition(position);
    // Done after the move, so that the verdict and the tint belong to the carrier's new place.
    changeCutlinePorjector(checkCutPositionCorrect());
}

void LineCutStep::touchDown() {
    // Nothing turns the slide on again after this, so later presses only drive the saw on.
    enableMoveObjective = false;
    correctLineProjector->node->SetActive(false);
    cutter->BeginCutDown();
}

void LineCutStep::touchUp() {
    if (!cutter->IsCutted()) cutter->EndCutDown();
}

void LineCutStep::onCutAction(LineCutterStatus status) {
    if (status == LineCutterStatus::CutOff) doCut();
}

void LineCutStep::onCutProcessAction(float value) {
    if (cutWindow) cutWindow->SetProgress(value);
}

void LineCutStep::doCut() {
    // Started at z 0.3 and stopped at 0.21, the carrier has slid 0.09, which over 0.18 gives 0.5
    // on top of aspStartTime.
    const float time =
        (objectiveMoveStartPosition.z - objectiveWrap->Position().z) / distanceToTime + aspStartTime;
    PlayerOf(lineObjective->Model())->SetNormalizedTime(time);
    updateRightSideObjective(time);
    isStepFinished = true;
    if (isPerfect) mainWindow->ShowWow();
}

void LineCutStep::updateRightSideObjective(float time) {
    const Ref<Node> side = lineObjective->rightSide;
    // The same time as the main model gets, so that both parts show the same cut.
    PlayerOf(side)->SetNormalizedTime(time);
    // It stays with the step, so that a retry's copy does not find it lying about.
    side->SetParent(node, Keep::World);
    const Ref<Rigidbody> body = side->GetOrAdd<Rigidbody>();
    body->SetVelocity({0, 0, -DROP_SPEED});
}

void LineCutStep::Update() {
    // Input comes before the slide, so a press stops the carrier where the last frame left it.
    if (enableCut) {
        if (UIUtils::PressedOnScene()) {
            touchDown();
            mainWindow->HideTips();
        } else if (Input::PointerReleased()) {
            touchUp();
        }
    }
    if (enableMoveObjective) moveObjective();
}

Routine LineCutStep::StartStep() {
    onStepBegin();
    // Has to come before chooseCutter, which takes the spark colour from its LineId.
    lineObjective = target->GetInChildren<LineObjective>(Search::All);
    chooseCutter();
    co_await NextFrame();

    cutter->Init();
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    mainWindow->ShowTips("TAP AND HOLD");
    cutWindow = mainWindow->LoadWindow<CutWindow>("UI_CutWindow");
    // Only now, because a press uses the tween made by Init, and the main window without checking
    // it.
    enableCut = true;
    enableMoveObjective = true;
    co_await WaitUntil([this] { return isStepFinished; });
    enableCut = false;

    co_await WaitSeconds(AFTER_CUT_SECONDS);
    // Awaited before onStepEnd, so the spoon stays on the carrier until this returns.
    if (!isPerfect) co_await ShowFailWindow(mainWindow, "UI_CutFailWindow");
    cutter->HideCuttingSound();
    onStepEnd();
}

}  // namespace bauble
