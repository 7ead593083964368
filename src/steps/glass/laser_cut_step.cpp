/*
 * Lets the player choose a glass piece and then cuts it out while a finger is held. SetTarget
 * takes the first piece and the materials from the target; StartStep opens the menu, whose picks
 * replace the piece, and waits for the done button. After that cutByTouch advances one progress
 * value, which applyProgress hands to the laser, the cut animation, the outline and the bar alike.
 * StartStep and cutByTouch run side by side and meet at isFinishedStep.
 */
#include "steps/glass/laser_cut_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/tweens/tween.h"
#include "progression/flow/game_manager.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/glass/broken_bottle.h"

namespace bauble {
namespace {

// The broken bottle leaves the bench once the glass piece is in place.
constexpr float BOTTLE_LEAVE_DELAY = 1;
constexpr float BOTTLE_LEAVE_SECONDS = 0.5f;
const Vec3 BOTTLE_LEAVE_WAY{0, 0, 0.6f};
constexpr float LASER_ENTRANCE_SECONDS = 0.6f;
// The y scale that the beam grows to; its x and z stay as they are.
constexpr float BEAM_LENGTH = 0.6f;
// The beam's scale while off.
const Vec3 BEAM_OFF{2, 0, 2};

}  // namespace

void LaserCutStep::Start() {
    AbstractStep::Start();
    laserMoveController->node->SetActive(false);
}

void LaserCutStep::SetTarget(Ref<Node> value) {
    target = value;
    value->SetParent(node, Keep::World);
    // Needed before onPieceChanged, which reads the glass and polish materials from it.
    objective = value->Get<JewelObjective>();
    onPieceChanged(value->GetInChildren<LaserableJewelPiece>(Search::All), 1);
    laserableJewelPiece->cutAntsLine->SetActive(false);
    const Ref<BrokenBottle> bottle = value->GetInChildren<BrokenBottle>(Search::All);
    laserPieceParticle->startColor = bottle->LaserParticleColor;
    const Ref<Node> model = bottle->node;
    Tween::DelayedCall(model, BOTTLE_LEAVE_DELAY, [model] {
        Tween::Move(model, model->Position() + BOTTLE_LEAVE_WAY, BOTTLE_LEAVE_SECONDS).OnComplete([model] {
            model->SetActive(false);
        });
    });
}

void LaserCutStep::onPieceChanged(Ref<LaserableJewelPiece> jewelPiece, float time) {
    // The old piece goes only when another takes its place; being given the same piece again must
    // not destroy it.
    if (laserableJewelPiece && laserableJewelPiece != jewelPiece) laserableJewelPiece->node->Destroy();
    laserableJewelPiece = jewelPiece;
    jewelPiece->SetMaterial(objective->PieceMaterial, objective->PolishMaterial);
    laserMoveController->spline = jewelPiece->Spline;
    // Fetched anew for each piece, since applyProgress writes the cut's progress to the outline of
    // the piece now shown.
    cutAntslineMaterial = jewelPiece->cutAntsLine->Get<MeshRenderer>()->OwnMaterial();
    AbstractStep::OnTargetChanged(jewelPiece->node, time);
    jewelPiece->cutLineAnimator->SetTrigger(jewelPiece->AnimationName);
    antsLine = jewelPiece->node->GetInChildren<AntsLine>(Search::All);
}

void LaserCutStep::onPieceChanged(int id) {
    const NecklaceItem* item = necklaceConfig->GetItemById(id);
    // PlaceJewelStep makes its necklace from this asset, so the last pick decides which one the
    // player gets.
    objective->NecklaceAsset = item->NecklaceModel;
    const Ref<Node> copy = Instantiate(item->JewelPieceModel, objective->JewelPieceSlot());
    onPieceChanged(copy->Get<LaserableJewelPiece>(), 0);
}

Routine LaserCutStep::StartStep() {
    co_await WaitSeconds(1);
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    createJewelWindow = mainWindow->LoadWindow<CreateJewelWindow>("UI_CreateJewelWindow");
    createJewelWindow->ShowProgressBar(true);
    createJewelWindow->SetProgress(0);
    createJewelWindow->SetMenuConfig(menuConfig);
    createJewelWindow->ShowMenu(true);
    createJewelWindow->SetMenuSelectedAction([self = Ref<LaserCutStep>(this)](int id) {
        if (!self) return;
        self->onPieceChanged(id);
        GameManager::Instance()->GameState().SetGameItemNotNew(GameItemType::BrokenPiece, id);
    });
    // Calls the action set just above, so it has to follow it. The piece that came with the target
    // is replaced here by the menu's first entry.
    createJewelWindow->SetCurrentMenuItem(0);
    // Shared with the click action, which the window keeps for itself.
    const auto done = std::make_shared<bool>(false);
    createJewelWindow->SetDoneButtonClickAction([done] { *done = true; });
    createJewelWindow->ShowDoneButton(true);
    co_await WaitSeconds(0.5f);

    laserableJewelPiece->cutAntsLine->SetActive(true);
    // By reference: GCC 12 frees twice what a lambda in a co_await captures by value.
    co_await WaitUntil([&done] { return *done; });

    createJewelWindow->ShowDoneButton(false);
    // With the menu gone, the piece and its path can no longer change under the laser.
    createJewelWindow->ShowMenu(false);
    if (antsLine) antsLine->StopBlink();
    laserMoveController->node->SetActive(true);
    laserMoveController->SetPosition(0);
    laserMoveController->Place();
    co_await laserEntrance();

    StartRoutine(cutByTouch());
    co_await WaitUntil([this] { return isFinishedStep; });

    // Back under the target, keeping its place on screen, so that a later search through the
    // target's children finds it.
    laserableJewelPiece->node->SetParent(target, Keep::World);
    co_await WaitSeconds(1);
    // The finished cut leaves cutByTouch without stopLaser, so the loop is still playing until
    // here.
    SoundManager::Instance->StopSFX(SoundsClip::laser_loop);
    createJewelWindow->Destroy();
}

Routine LaserCutStep::laserEntrance() {
    const Ref<Node> laser = laserMoveController->node->Child(0);
    co_await Tween::MoveLocal(laser, {}, LASER_ENTRANCE_SECONDS);
    lazerEffect->SetActive(true);
}

Routine LaserCutStep::cutByTouch() {
    mainWindow->ShowTips("TAP AND HOLD");
    // Lives outside the loop, so lifting the finger pauses the cut and the next hold goes on from
    // the same place.
    float p = 0;
    while (true) {
        // A hold anywhere on the scene; one that began on a window (the settings, say) is the window's.
        co_await WaitUntil([this] { return hold.IsHeld(); });
        mainWindow->HideTips();
        Tween::Scale(lazerStreamer,
                     {lazerStreamer->LocalScale().x, BEAM_LENGTH, lazerStreamer->LocalScale().z},
                     LazerTimeForReady)
            .OnComplete([self = Ref<LaserCutStep>(this)] {
                if (!self) return;
                SoundManager::Instance->PlaySFX(SoundsClip::laser_loop, true);
                self->laserParticle->Play();
                self->isLaserParticlePlaying = true;
            });
        // Waits the full warm-up even if the finger lifts early: after a release at 0.3 seconds
        // the cutting loop is passed over at 0.8 and stopLaser shuts the beam.
        co_await WaitSeconds(LazerTimeForReady);
        while (hold.IsHeld()) {
            // Stands still until the beam's tween has completed, as that and the wait above need
            // not end in the same order. At 0.2 a second a whole cut takes about 5 seconds of
            // holding.
            p += Time::Delta() * lazerMoveSpeed * (isLaserParticlePlaying ? 1.f : 0.f);
            applyProgress(p);
            if (p > 1) {
                isFinishedStep = true;
                co_return;
            }
            co_await NextFrame();
        }
        stopLaser();
    }
}

void LaserCutStep::applyProgress(float p) {
    laserMoveController->SetPosition(p);
    laserableJewelPiece->cutLineAnimator->SetFloat("MotionTime", p);
    cutAntslineMaterial->SetFloat("_Progress", p);
    createJewelWindow->SetProgress(p);
}

void LaserCutStep::stopLaser() {
    // Cancelled first, or a beam still growing would write over the scale set next.
    Tween::CancelAll(lazerStreamer);
    lazerStreamer->SetLocalScale(BEAM_OFF);
    laserParticle->Stop();
    isLaserParticlePlaying = false;
    SoundManager::Instance->StopSFX(SoundsClip::laser_loop);
}

void LaserCutStep::OnDisable() {
    if (SoundManager::Instance) SoundManager::Instance->StopSFX(SoundsClip::laser_loop);
}

void LaserCutStep::Update() {
    // Keeps the hold up to date for cutByTouch, which only reads it.
    hold.Follow();
    if (laserParticle->IsEmitting()) Haptics::Play(Haptic::MediumImpact);
}

}  // namespace bauble
