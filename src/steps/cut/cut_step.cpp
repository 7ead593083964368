#include "steps/cut/cut_step.h"

#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "progression/flow/level_manager.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/cut/fire_shoot.h"
#include "steps/cut/marching_ants.h"
#include "steps/framework/fail_prompt.h"

namespace bauble {
namespace {

constexpr int CUTS = 2;

}  // namespace

void CutStep::SetTarget(Ref<Node> value) {
    target = value;
    nutObjective = value->Get<NutObjective>();
    cuttable->SetTarget(nutObjective);
    OnTargetChanged(value, 0);
    if (clonedTarget) clonedTarget->Parent()->Destroy();
    // Kept asleep under the step, so that it neither shows nor outlives it.
    const Ref<Node> holder = Node::Create("RetryCopy", node);
    holder->SetActive(false);
    clonedTarget = Instantiate(value, holder);
}

void CutStep::chooseCutter() {
    sawId = ToolSkinId(GameItemType::Saw);
    cutter->SetCutter(sawConfig->GetSkinItem(sawId)->ModelRef);
}

void CutStep::InitShootEffects() {
    if (ParticleObj) return;
    const Ref<FireShootCtrl> sparks = Scenes::Find<FireShootCtrl>();
    if (!sparks) {
        // The cut goes on without sparks.
        Log::Error("InitShootEffects Failed!!");
        return;
    }
    ParticleObj = sparks->node;
    sparks->m_GameType = FireShootCtrl::GameType::HardWare;
    const int nutId = nutObjective->nutId;
    Log::Info("Cut nut id {}", nutId);
    const auto& colors = fireShootColorConfig->FireShootParticleColors;
    if (nutId >= 0 && nutId < std::ssize(colors)) sparks->ChangeColor(colors[size_t(nutId)].ParticleColor);
}

void CutStep::onCutProgressChanged(float value) {
    if (cutWindow) cutWindow->SetProgress(value);
}

void CutStep::isIgnoreDecelMarchingAnts(bool ignore) {
    marchingAntsProjector->ignoreLayers = ignore
                                              ? LayerMask{Layer::Default, Layer::Cuttable, Layer::NewCuttable}
                                              : LayerMask{Layer::Default, Layer::NewCuttable};
}

Routine CutStep::retry() { co_await ShowFailWindow(mainWindow, "UI_CutFailWindow"); }

int CutStep::getCutPreciseLevel(float distance) const {
    Log::Info("distance :   {}", distance);
    if (cuttable->IsPerfect()) return 2;
    if (distance > 0.01f) return 0;
    if (distance > 0) return 1;
    if (distance < 0) return 3;
    return 0;
}

void CutStep::tintCutLine() {
    marchingAntsProjector->material->SetMainColor(
        cuttable->isMarchingAntsPerfect() ? cuttable->cutPositionColor : cutLineColor);
}

void CutStep::Update() {
    if (!isStarted) return;
    tintCutLine();
    if (UIUtils::PressedOnScene()) {
        cutter->MoveDown();
        isCutting = true;
    } else if (Input::PointerReleased()) {
        cutter->InverseMoveDown();
        isCutting = false;
    }
}

Routine CutStep::StartStep() {
    chooseCutter();
    co_await NextFrame();

    int cutCount = 0;
    InitShootEffects();
    // Its own copy of the line, so that its tint goes with the step.
    marchingAntsProjector->material = MakeAsset<Material>(*marchingAntsProjector->material);
    if (const Ref<MarchingAnts> ants = marchingAntsProjector->node->Get<MarchingAnts>()) {
        ants->material = marchingAntsProjector->material;
    }
    cutLineColor = marchingAntsProjector->material->MainColor();
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    mainWindow->ShowTips("TAP TO CUT\nAT RIGHT TIME");
    cutWindow = mainWindow->LoadWindow<CutWindow>("UI_CutWindow");
    const int level = LevelManager::Instance()->currentLevel;
    cutter->AddCutProgressChangedEvent(this, &CutStep::onCutProgressChanged);
    cutter->cutParticle = ParticleObj;

    while (true) {
        isIgnoreDecelMarchingAnts(false);
        cuttable->SetMarchingAntsIndex(cutCount);
        // The dashes run along the mark that is shown.
        if (const Ref<Node> mark = cuttable->CurrentMarchingAnts()) {
            marchingAntsProjector->node->SetParent(mark, Keep::Local);
        }
        cuttable->StartRoutine(cuttable->StartMove());
        isStarted = true;

        // The first day's blank waits under the blade for the tap, which may come in the very frame in which
        // it stops. A press made while it slid in counts there too, if the finger is still down or the line
        // had already turned green: whoever pressed when told to is not made to press again.
        bool fingerDown = false, tappedInTime = false;
        const auto tapTaken = [&] {
            if (UIUtils::PressedOnScene()) {
                fingerDown = true;
                tappedInTime |= cuttable->isMarchingAntsPerfect();
            } else if (Input::PointerReleased()) {
                fingerDown = false;
            }
            if (level != 0) return UIUtils::PressedOnScene();
            return cuttable->IsPerfect() && (fingerDown || tappedInTime);
        };
        co_await WaitUntil(tapTaken);

        mainWindow->HideTips();
        cuttable->StopMove();
        const int direction = cutCount == 0 ? 1 : -1;
        (void)cuttable->GetDistance();
        const float bladeZ = cutter->node->Position().z;
        cuttable->PrepareCut(bladeZ, direction);
        cutter->IsPlayCutParticle(cuttable->IsInside(bladeZ));
        cutter->StartRoutine(cutter->StartMoveDown(direction));
        // A tap that was lifted before the blank stopped: the saw waits for the press that drives it.
        if (!fingerDown) cutter->InverseMoveDown();

        while (true) {
            if (isCutting) cuttable->Cut(cutter->node->Position(), direction);
            const CutterStatus status = cutter->LastStatus();
            if (status == CutterStatus::CutDown) {
                cuttable->AfterCut(cutter->node->Position().z, direction);
                cutter->setCutting(false);
                co_await WaitSeconds(1);
                break;
            }
            if (status == CutterStatus::TouchCuttable) {
                cuttable->SetMarchingAntsIndex(2);
                isIgnoreDecelMarchingAnts(true);
            }
            co_await NextFrame();
        }

        isPerfect = cuttable->IsPerfect();
        if (isPerfect) mainWindow->ShowWow();
        co_await WaitSeconds(1);

        if (!isPerfect) {
            co_await retry();
            cutWindow->Destroy();
            // The saw's hum ends with the step.
            cutter->HideCuttingSound();
            co_return;
        }
        if (++cutCount == CUTS) break;
        co_await cuttable->FlipAndResetPosition();
    }

    cutter->RemoveCutProgressChangedEvent(this);
    cutWindow->Destroy();
    cutter->HideCuttingSound();
    target->SetLocalEulerAngles({0, -90, 0});
    target->Child(0)->SetLocalEulerAngles({0, 90, 0});
    nutObjective->CenterAxis();
}

}  // namespace bauble
