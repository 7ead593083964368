/*
 * Lets the player finish a ring by seating a holder on it and a gem in the holder. StartStep opens
 * the window, gives it the four menu callbacks, works out the seat point and then waits for done;
 * the callbacks do the rest while it waits. Models form a chain, ring to holder to gem, so turning
 * or destroying a parent takes its children along. Chosen materials are remembered apart from the
 * models, so that a colour outlives a change of holder or gem.
 */
#include "steps/assembly/place_holder_jewel_step.h"

#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/tweens/tween.h"
#include "progression/analytics/send_event_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/assembly/ring_seat.h"

namespace bauble {
namespace {

constexpr char EVENT_NAME[] = "Place Holder & Diamond";
constexpr char POP_SOUND[] = "pop_decoration";

// Overwrites the whole local transform, so it does not matter where the child stood before. That
// lets it serve both a new model and a gem that moves from one holder to another.
void Seat(Ref<Node> child, Ref<Node> parent, Vec3 localPosition) {
    child->SetParent(parent, Keep::Local);
    child->SetLocalPosition(localPosition);
    child->SetLocalRotation(Quat());
    child->SetLocalScale(ONE);
    child->SetActive(true);
}

}  // namespace

void PlaceHolderJewelStep::SetTarget(Ref<Node> value) {
    target = value;
    // HAND_OVER_SECONDS is shorter than PREPARE_DELAY, so the ring has stopped moving when
    // StartStep measures it.
    OnTargetChanged(value, HAND_OVER_SECONDS);
}

void PlaceHolderJewelStep::OnTargetChanged(Ref<Node> ring, float time) {
    AbstractStep::OnTargetChanged(ring, time);
    TurnSpoonRingOver(ring, time);
}

Routine PlaceHolderJewelStep::StartStep() {
    SendEventManager::Instance().MiniLevelStarted(EVENT_NAME, true);
    co_await WaitSeconds(PREPARE_DELAY);

    placeHolderJewelWindow = UIManager::Instance()->GetMainWindow()->LoadWindow<PlaceHolderJewelWindow>(
        "UI_PlaceHolderJewelWindow");
    placeHolderJewelWindow->SetHolderMenuAction([this](int id) { onHolderSelected(id); });
    placeHolderJewelWindow->SetHolderColorMenuAction([this](int id) { onHolderColorSelected(id); });
    placeHolderJewelWindow->SetJewelMenuAction([this](int id) { onJewelSelected(id); });
    placeHolderJewelWindow->SetJewelColorMenuAction([this](int id) { onJewelColorSelected(id); });
    // The window asks the step through this whether a gem has been chosen when its gem page opens.
    placeHolderJewelWindow->placeHolderJewelStep = this;
    placeHolderJewelWindow->ShowDoneButton(false);

    // The top of the band, under the ring's up, in the ring's space.
    const Ref<Node> ring = target;
    // The centre of the bounds, at the ring's own z, is raised along the ring's up by half the
    // height less SEAT_DEPTH. With the centre at 0.018 and the top at 0.030 that is 0.012 - 0.001
    // = 0.011. The point is then stored in the ring's space, so it still fits after the player has
    // turned the ring.
    const Bounds bounds = ring->GetInChildren<MeshRenderer>(Search::All)->WorldBounds();
    Vec3 top = bounds.Center();
    top.z = ring->Position().z;
    top += ring->Rotation() * Vec3(0, 1, 0) * (bounds.max.y - SEAT_DEPTH - bounds.Center().y);
    pedestalFinalPosition = ring->InverseTransformPoint(top);

    isStarted = true;
    Flag done;
    placeHolderJewelWindow->SetDoneButtonAction(done.Setter());
    co_await done;

    isStarted = false;
    placeHolderJewelWindow->Destroy();
    SendEventManager::Instance().MiniLevelCompleted(EVENT_NAME);
}

void PlaceHolderJewelStep::Update() {
    // Decided at the press and kept until release, so a drag that starts on a menu does not turn
    // the ring when it leaves the menu.
    if (Input::PointerPressed()) canRotate = !UIUtils::IsPointerOverUIObject(Input::PointerPosition());
    if (Input::PointerReleased()) canRotate = false;
    if (isStarted && canRotate && target) {
        // Mouse movement is already an amount per frame, so it is not scaled by the frame time,
        // unlike in onRotation. At a speed of 10, a movement of 0.5 turns the ring by -5 degrees.
        target->Rotate({0, -Input::MouseX() * rotationSpeed, 0});
    }
}

void PlaceHolderJewelStep::onRotation(float direction) {
    if (target) target->Rotate({0, Time::Delta() * rotationSpeed * direction, 0});
}

void PlaceHolderJewelStep::onHolderSelected(int id) {
    if (!placeHolderJewelWindow->IsJewelTabEnabled()) placeHolderJewelWindow->EnableJewelTabButton();
    SoundManager::Instance->PlaySFX(POP_SOUND, false);
    // Held on to because selectedPedestal is replaced below, while the old holder must live until
    // its gem has been moved.
    const Ref<Pedestal> previous = selectedPedestal;
    PedestalItem* item = holderConfig->GetPedestalById(id);
    if (!item) {
        Log::Warning("no holder {}", id);
        return;
    }
    const Ref<Pedestal> holder = item->GetModelInstance()->Get<Pedestal>();
    selectedPedestal = holder;
    // A metal picked for an earlier holder carries over to this one.
    if (selectedHolderMaterial) holder->SetMaterial(selectedHolderMaterial);
    Seat(holder->node, target, pedestalFinalPosition);
    // The gem moves over before the old holder goes, so that it survives the change.
    if (selectedJewel) Seat(selectedJewel->node, holder->node, Vec3(0));
    if (previous) previous->node->Destroy();
    updateDoneButton();
    placeHolderJewelWindow->ShowNextButton();
}

void PlaceHolderJewelStep::onHolderColorSelected(int id) {
    const MaterialItem* item = holderMaterilConfig->GetItemById(id);
    if (!item) return;
    // Stored even with no holder on the ring, so that the next one picked wears it.
    selectedHolderMaterial = item->Material;
    if (selectedPedestal) {
        selectedPedestal->SetMaterial(item->Material);
        placeHolderJewelWindow->ShowClickGesture(false);
    }
}

void PlaceHolderJewelStep::onJewelSelected(int id) {
    SoundManager::Instance->PlaySFX(POP_SOUND, false);
    // The gem page opens only once a holder is on the ring.
    if (!selectedPedestal) return;
    JewelItem* item = jewelConfig->GetJewelById(id);
    if (!item) {
        Log::Warning("no gem {}", id);
        return;
    }
    // Destroyed only once the new id has been found, so an unknown id leaves the present gem in
    // place.
    if (selectedJewel) selectedJewel->node->Destroy();
    const Ref<Jewel> gem = item->GetModelInstance()->Get<Jewel>();
    selectedJewel = gem;
    if (selectedJewelMaterial) gem->SetMaterial(selectedJewelMaterial);
    // The gem sits at the holder's origin, as it does when onHolderSelected moves it across.
    Seat(gem->node, selectedPedestal->node, Vec3(0));
    updateDoneButton();
}

void PlaceHolderJewelStep::onJewelColorSelected(int id) {
    const MaterialItem* item = jewelMaterialConfig->GetItemById(id);
    if (!item) return;
    selectedJewelMaterial = item->Material;
    if (selectedJewel) {
        selectedJewel->SetMaterial(item->Material);
        placeHolderJewelWindow->ShowClickGesture(false);
    }
}

// Both parts are needed and colours are not, so the ring can be finished in the models' own
// materials. Called after each holder or gem that is seated.
void PlaceHolderJewelStep::updateDoneButton() {
    placeHolderJewelWindow->ShowDoneButton(selectedPedestal && selectedJewel);
}

}  // namespace bauble
