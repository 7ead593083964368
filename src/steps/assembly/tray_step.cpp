/*
 * Runs the two steps that drag an item from a tray onto the ring. Start loads the items; each
 * StartStep then waits for them, slides the tray in, lets the player drag, lands the item and
 * slides the tray out. During the drag select and followMouse run side by side and share the
 * selected item and its tray place: select fills them, followMouse moves the item and clears the
 * pick on release. The end of followMouse is the signal to stop the picking and land the item,
 * which stays selected for the score.
 */
#include "steps/assembly/tray_step.h"

#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/tweens/tween.h"
#include "progression/flow/game_manager.h"
#include "shell/windows/ui_manager.h"
#include "steps/assembly/ring_seat.h"

namespace bauble {
namespace {

void SetColliderEnabled(Ref<TrayItem> item, bool enabled) {
    if (const Ref<Collider> collider = item->node->Get<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

float TrayStep::Spacing(int count) {
    switch (count) {
        case 2: return 0.08f;
        case 3: return 0.065f;
        case 4: return 0.05f;
        default: return 0;
    }
}

void TrayStep::Start() {
    AbstractStep::Start();
    loadItems();
    // Set only after loading, because StartStep waits on this flag and then takes an empty list to
    // mean that there is nothing to drag.
    trayBuilt = true;
    trayObjects->SetActive(false);
    mainCamera = Camera::Main();
}

Routine TrayStep::untilTrayBuilt() {
    while (!trayBuilt) co_await NextFrame();
}

void TrayStep::loadItems() {
    const std::vector<Entry> entries = Entries();
    const int n = std::ssize(entries);
    const float s = Spacing(n);
    const GameState& state = GameManager::Instance()->GameState();
    for (int i = 0; i < n; ++i) {
        const Ref<Node> model = Assets::LoadTemplate(entries[i].modelRef);
        // A skipped entry leaves a gap in the row, since n and i still count it.
        if (!model) continue;
        const Ref<Node> copy = Instantiate(model, itemsContainer);
        // Centres the row on the container: three items have s = 0.065, so x runs -0.065, 0,
        // 0.065.
        copy->SetLocalPosition({s * (1 - n) / 2 + i * s, 0, ITEM_DEPTH});
        copy->SetLocalRotation(Quat());
        copy->SetActive(true);
        const Ref<TrayItem> item = copy->Get<TrayItem>();
        item->id = entries[i].id;
        const Asset<UnlockItemDescr> descriptor = state.GetGameItem(ItemType(), entries[i].id);
        item->SetIsNew(descriptor && descriptor->IsNew);
        items.push_back(item);
    }
}

void TrayStep::showHandUp(bool show) {
    if (mainWindow) mainWindow->ShowHandUpTip(show);
}

Routine TrayStep::displayStuff(bool isShow) {
    const Ref<Node> tray = trayObjects;
    const Ref<Node> parent = tray->Parent();
    tray->SetActive(true);
    // Under the camera the two offsets are camera-relative. The former parent is put back after
    // the slide, with the world pose kept.
    tray->SetParent(mainCamera->node, Keep::World);
    tray->SetLocalPosition(startOffset);
    tray->SetRotation(LookRotation({1, 0, 0}, UP));
    const Vec3 from = isShow ? startOffset : endOffset;
    const Vec3 to = isShow ? endOffset : startOffset;
    const auto slide = [tray, from, to](float v) { tray->SetLocalPosition(Lerp(from, to, Clamp01(v))); };
    // The time is twice the distance: the default offsets lie 0.15 apart, which gives 0.3 seconds.
    co_await Tween::Value(tray, 0, 1, 2 * glm::distance(endOffset, startOffset), slide)
        .SetEase(Ease::OutQuint);
    if (!isShow) tray->SetActive(false);
    tray->SetParent(parent, Keep::World);
    if (isShow) showHandUp(true);
}

Routine TrayStep::select() {
    while (true) {
        co_await WaitUntil([] { return Input::PointerPressed() || Input::PointerReleased(); });
        showHandUp(false);
        const Ray ray = mainCamera->ScreenPointToRay(Input::PointerPosition());
        if (const auto hit = Physics::Raycast(ray, Physics::RAY_REACH, {ItemLayer()})) {
            Ref<TrayItem> item = hit->collider->node->Get<TrayItem>();
            // The item may be on the collider's own node, below it or above it, and is looked for
            // in that order.
            if (!item) item = hit->collider->node->GetInChildren<TrayItem>();
            if (!item) item = hit->collider->node->GetInParent<TrayItem>();
            // Taking the held item again would overwrite its tray place with the point it has been
            // dragged to.
            if (item && item != Ref<TrayItem>(selected)) {
                // The earlier pick goes back before the fields change, while selectedPosition is
                // still its own place.
                if (selected) moveBack(selected, selectedPosition);
                selected = item;
                selectedPosition = item->node->Position();
                GameManager::Instance()->GameState().SetGameItemNotNew(ItemType(), item->id);
                item->SetIsNew(false);
            }
        }
        co_await NextFrame();
    }
}

void TrayStep::moveBack(Ref<TrayItem> item, Vec3 trayPosition) {
    // With its collider off the item can't be picked on the way back, which would record a point
    // short of its place as its tray position.
    SetColliderEnabled(item, false);
    Tween::Move(item->node, trayPosition, SEND_BACK_SECONDS).OnComplete([item] {
        if (item) SetColliderEnabled(item, true);
    });
}

Routine TrayStep::followMouse() {
    Vec2 offset{};
    while (true) {
        // The drag loop below ends on a release without clearing the pick; control comes round to
        // here, where the item is sent back.
        if (Input::PointerReleased() && selected) {
            moveBack(selected, selectedPosition);
            selected = nullptr;
        }
        co_await WaitUntil([] { return Input::PointerPressed(); });
        // The gap on screen between item and pointer is kept through the drag, so the item doesn't
        // jump: with the item at x 300 and the press at 310, a pointer moved to 350 aims the ray
        // at 340.
        if (selected)
            offset =
                Vec2(mainCamera->WorldToScreenPoint(selected->node->Position())) - Input::PointerPosition();
        while (selected && !Input::PointerReleased()) {
            const Ray ray = mainCamera->ScreenPointToRay(Input::PointerPosition() + offset);
            showHandUp(false);
            // When the ray misses the drag plane, the item stays where it is and nearness isn't
            // tested.
            if (const auto hit = Physics::Raycast(ray, Physics::RAY_REACH, {PlaneLayer()})) {
                selected->node->SetPosition(hit->point);
                const bool isClose = checkClosedTarget(hit->point);
                onCloseTest(isClose);
                // Returns with the pick still set, since the step goes on to land it.
                if (isClose) co_return;
            }
            co_await NextFrame();
        }
    }
}

// Casts a ray through the spot's place on screen onto the drag plane and measures there, so the
// spot's own distance from the plane doesn't count. A ray that misses the plane counts as not
// near.
bool TrayStep::checkClosedTarget(Vec3 position) const {
    const Vec3 viewport = mainCamera->WorldToViewportPoint(Reference());
    // Viewport coordinates run from 0 to 1, so (0.5, 0.5) on a 1080 by 1920 screen becomes pixel
    // (540, 960).
    const Ray ray = mainCamera->ScreenPointToRay(Vec2(viewport) * mainCamera->PixelSize());
    const auto hit = Physics::Raycast(ray, Physics::RAY_REACH, {PlaneLayer()});
    return hit && glm::distance(position, hit->point) < NEAR_DISTANCE;
}

Routine TrayStep::moveToFinalPosition(Ref<TrayItem> item, Ref<Node> parent, Vec3 goal, float speed,
                                      bool eulerToward, Vec3 finalAngles) {
    const Ref<Node> node = item->node;
    // Reparented before the start angles are read, because the turn is blended in the new parent's
    // space.
    node->SetParent(parent, Keep::World);
    const Vec3 start = node->Position();
    const Vec3 startAngles = node->LocalEulerAngles();
    const Quat startRotation = node->LocalRotation();
    const auto move = [node, start, goal, eulerToward, startAngles, startRotation, finalAngles](float v) {
        const float t = Clamp01(v);
        node->SetPosition(Lerp(start, goal, t));
        if (eulerToward) {
            node->SetLocalEulerAngles(Lerp(startAngles, finalAngles, t));
        } else {
            node->SetLocalRotation(Lerp(startRotation, Quat(), t));
        }
    };
    // Distance over speed gives the time: 0.09 at a speed of 0.45 takes 0.2 seconds. The speed
    // must not be zero.
    co_await Tween::Value(node, 0, 1, glm::distance(start, goal) / speed, move);
    Haptics::Play(Haptic::Success);
    if (blinkParticle) {
        blinkParticle->node->SetPosition(goal);
        blinkParticle->Play();
    }
}

void PedestalStep::SetTarget(Ref<Node> value) {
    target = value;
    objective = value->Get<BaseObjective>();
    // Setting the target thus also starts the turn of a spoon ring.
    OnTargetChanged(value, HAND_OVER_SECONDS);
}

void PedestalStep::OnTargetChanged(Ref<Node> ring, float time) {
    AbstractStep::OnTargetChanged(ring, time);
    TurnSpoonRingOver(ring, time);
}

std::vector<TrayStep::Entry> PedestalStep::Entries() const {
    std::vector<Entry> entries;
    for (const PedestalItem& item : pedestalConfig->Pedestals) entries.push_back({item.Id, item.ModelRef});
    return entries;
}

GameItemType PedestalStep::ItemType() const { return pedestalConfig->ItemType; }

void PedestalStep::onCloseTest(bool isClose) {
    Log::Info("close ? {}", isClose);
    Log::Info("{}", isClose ? "closed" : "not close ed");
}

void PedestalStep::preStartStep() {
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    trayObjects->SetPosition(target->Position() + startOffset);
    const Ref<Node> ring = target;
    const Bounds bounds = ring->GetInChildren<MeshRenderer>(Search::All)->WorldBounds();
    // The middle of the mesh's world box in x and y, at the ring's own z, raised by half the box's
    // height along the ring's up axis: a box 0.02 high raises the spot by 0.01.
    pedestalFinalPosition = Vec3(bounds.Center().x, bounds.Center().y, ring->Position().z) +
                            ring->Rotation() * Vec3(0, bounds.max.y - bounds.Center().y, 0);
    // The outline's position is also what Reference() returns, so it must be set before the drag
    // starts.
    pedestalOutline->SetPosition(pedestalFinalPosition);
    pedestalOutline->SetActive(true);
}

Routine PedestalStep::StartStep() {
    // With nothing to drag the step ends at once, and scores nothing.
    co_await untilTrayBuilt();
    if (Items().empty()) co_return;
    co_await WaitSeconds(1);
    preStartStep();
    co_await displayStuff(true);
    // Started after the picking, so that a press on an item picks it before the drag looks for a pick.
    const RoutineHandle picking = StartRoutine(select());
    co_await StartRoutine(followMouse());
    // Stopped before the landing, as a press on another item would send the landing one back to
    // the tray.
    picking.Stop();
    pedestalOutline->SetActive(false);
    co_await moveToFinalPosition(Selected(), objective->node->Children().front(), pedestalFinalPosition,
                                 LAND_SPEED, true, {0, 90, 0});
    // Not awaited, so this step ends while the tray is still sliding out.
    StartRoutine(displayStuff(false));
}

std::vector<TrayStep::Entry> JewelStep::Entries() const {
    std::vector<Entry> entries;
    for (const JewelItem& item : jewelConfig->Jewels) entries.push_back({item.Id, item.ModelRef});
    return entries;
}

GameItemType JewelStep::ItemType() const { return jewelConfig->ItemType; }

Routine JewelStep::preStartStep() {
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    const Ref<Node> ring = target;
    ring->SetParent(objectiveWrap, Keep::World);
    ring->SetLocalPosition(Vec3(0));
    ring->SetLocalRotation(Quat());
    trayObjects->SetPosition(ring->Position() + startOffset);
    // Both the nearness test and the landing goal read this holder, so the ring must already carry
    // one when the step starts.
    currentPadestal = ring->GetInChildren<Pedestal>();
    co_await NextFrame();
}

Routine JewelStep::StartStep() {
    co_await untilTrayBuilt();
    if (Items().empty()) co_return;
    co_await preStartStep();
    co_await WaitSeconds(START_DELAY);
    co_await displayStuff(true);
    const RoutineHandle picking = StartRoutine(select());
    co_await StartRoutine(followMouse());
    picking.Stop();
    // The gem turns to the identity rotation under the ring's first child; the empty angles go
    // unused.
    co_await moveToFinalPosition(Selected(), target->Children().front(), currentPadestal->node->Position(),
                                 LAND_SPEED, false, {});
    co_await displayStuff(false);
}

}  // namespace bauble
