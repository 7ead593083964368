/*
 * Brings in the chosen necklace and has the player drag the glass piece onto it. OnTargetChanged
 * makes the necklace and finds the piece, so SetTarget must run before StartStep, which slides the
 * necklace in and turns dragging on. The approach event leads to onApproachJewelSlot, which seats
 * the piece with a tween; the tween's end sets isFinished and lets StartStep go on.
 */
#include "steps/glass/place_jewel_step.h"

#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "steps/framework/objectives.h"
#include "steps/glass/ants_line.h"
#include "steps/glass/polish_jewel_step.h"

namespace bauble {

void PlaceJewelStep::Start() {
    AbstractStep::Start();
    // No dragging until StartStep has the necklace in place and the drag's target set.
    dragMotion->SetEnabled(false);
}

void PlaceJewelStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, PIECE_SECONDS);
}

void PlaceJewelStep::OnTargetChanged(Ref<Node> value, float time) {
    const Ref<JewelObjective> objective = value->Get<JewelObjective>();
    jewelHolder = Instantiate(objective->NecklaceAsset)->Get<bauble::JewelHolder>();
    polishableJewelPiece = value->GetInChildren<PolishableJewelPiece>(Search::All);
    // The base step gets the piece's own node, not the whole target, so the piece alone is what it
    // places.
    AbstractStep::OnTargetChanged(polishableJewelPiece->node, time);
}

void PlaceJewelStep::showAntsLine(bool isShow) {
    // A necklace without an outline is simply passed over.
    if (const Ref<AntsLine> ants = jewelHolder->node->GetInChildren<AntsLine>(Search::All)) {
        ants->node->SetActive(isShow);
    }
}

void PlaceJewelStep::Update() {
    // The window is unset until StartStep runs, while Update may come earlier.
    if (Input::PointerPressed() && mainWindow) mainWindow->HideTips();
}

Routine PlaceJewelStep::StartStep() {
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();

    showAntsLine(false);
    jewelHolder->EnablePlaceJewelConnectionPoint();
    const Ref<Node> necklace = jewelHolder->node;
    necklace->SetParent(holderSlot, Keep::Local);
    necklace->SetLocalPosition(NECKLACE_START);
    necklace->SetLocalRotation({});
    necklace->SetLocalScale(ONE);
    co_await Tween::MoveLocal(necklace, {}, NECKLACE_SECONDS);
    showAntsLine(true);

    if (mainWindow) mainWindow->ShowTips("DRAG TO PLACE");
    dragMotion->SetEnabled(true);
    dragMotion->targetTransform = jewelHolder->JewelSlot();
    dragMotion->AddAppoachTargetEvent(this, [this] { onApproachJewelSlot(); });
    co_await WaitUntil([this] { return isFinished; });
    co_await WaitSeconds(1);
    dragMotion->RemoveAppoachTargetEvent(this);
}

void PlaceJewelStep::onApproachJewelSlot() {
    // Lets one approach through: the first call turns dragging off, and later ones return here
    // while the handler is still registered.
    if (!dragMotion->IsEnabled()) return;
    dragMotion->SetEnabled(false);
    const Ref<Node> piece = polishableJewelPiece->node;
    // Keeps the piece where the finger left it; the local values read next are the start of the
    // glide to the slot's origin. A scale of 3 is 2 halfway, and 1 at the end.
    piece->SetParent(jewelHolder->JewelSlot(), Keep::World);
    const Vec3 position = piece->LocalPosition();
    const Quat rotation = piece->LocalRotation();
    const Vec3 scale = piece->LocalScale();
    Tween::Value(piece, 0, 1, PIECE_SECONDS, [piece, position, rotation, scale](float v) {
        piece->SetLocalPosition(glm::mix(position, Vec3(), Clamp01(v)));
        piece->SetLocalRotation(Lerp(rotation, Quat(), v));
        piece->SetLocalScale(glm::mix(scale, ONE, Clamp01(v)));
    }).OnComplete([self = Ref<PlaceJewelStep>(this)] {
        // The step may be gone by the time the tween ends.
        if (!self) return;
        Haptics::Play(Haptic::Success);
        self->isFinished = true;
        self->blinkParticle->Play();
        SoundManager::Instance->PlaySFX(SoundsClip::small_success, false);
        self->showAntsLine(false);
    });
}

}  // namespace bauble
