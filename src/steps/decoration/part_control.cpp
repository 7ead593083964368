/*
 * Keeps one selected charm, currentPart, which the other methods act on. A charm from CreatPart()
 * is selected at once, dropped by a ray, animated by tweens and given the handle when it has
 * landed; later a press in Update() selects it. StickerControl calls in to size, turn and remove
 * the selection, and LateUpdate() keeps the handle over it. GetUI() has to run first, as without
 * it the handle neither shows nor follows.
 */
#include "steps/decoration/part_control.h"

#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/tweens/tween.h"
#include "platform/ui/canvas.h"
#include "shell/windows/ui_utils.h"
#include "steps/decoration/decoration_step.h"

namespace bauble {
namespace {

void SetCollidersEnabled(Ref<Node> part, bool enabled) {
    for (Ref<Collider> collider : part->GetAllInChildren<Collider>()) collider->SetEnabled(enabled);
    if (const Ref<Collider> own = part->Get<Collider>()) own->SetEnabled(enabled);
}

}  // namespace

void PartControl::Awake() { Instance = this; }

void PartControl::Start() {
    mainCamera = Camera::Main();
    decorationStep = node->GetInParent<DecorationStep>();
    if (!effect) effect = node->GetInChildren<ParticleSystem>(Search::All);
}

void PartControl::OnDisable() {
    if (Instance == Ref<PartControl>(this)) Instance = nullptr;
}

void PartControl::GetUI(Ref<UiRect> rectTransform) {
    partControlUI = rectTransform;
    // A hidden handle starts the search at its parent, and the nearest active rectangle becomes
    // the one that LateUpdate() places it in.
    for (Ref<Node> at = rectTransform->node->IsActive() ? rectTransform->node : rectTransform->node->Parent();
         at; at = at->Parent()) {
        if (const Ref<UiRect> rect = UiRect::Of(at); rect && at->IsActive()) {
            canvas = rect;
            break;
        }
    }
    if (const Ref<Canvas> root = Canvas::RootOf(rectTransform->node)) uiCamera = root->ViewCamera();
    partUIGos.clear();
    for (Ref<Node> child : rectTransform->node->Children()) partUIGos.push_back(child);
    stickerControl = rectTransform->node->GetInChildren<StickerControl>(Search::All);
    stickerControl->RemoveButtonCallBack.Add(this, [this] { RemovePart(); });
}

void PartControl::CreatPart(Ref<Node> part) {
    if (currentPart) return;
    currentPart = part;
    // With its colliders off, the drop ray can't hit the charm itself and a press can't select it
    // before landed() turns them on again.
    SetCollidersEnabled(part, false);
    CreatMove(part);
}

void PartControl::CreatMove(Ref<Node> part) {
    while (true) {
        // Casts along the charm's own down. A hit on another charm shifts the start by 0.02 and
        // casts again, so three such hits put it 0.06 further along -z. A charm with nothing below
        // it is destroyed.
        hit = Physics::Raycast({part->Position(), -part->Up()}, REACH, creatLayerMask,
                               Physics::Triggers::Ignore);
        if (!hit) {
            part->Destroy();
            return;
        }
        if (hit->collider->node->layer != Layer::Decoration) break;
        part->SetPosition(part->Position() + Vec3(0, 0, -RETRY_STEP));
    }
    part->SetPosition(hit->point);
    part->SetRotation(LookRotation(hit->normal, part->Up()));
    part->SetParent(hit->collider->node, Keep::World);
    part->SetLocalScale(Vec3(0));

    // The tweens belong to the ring and the charm, which stay after this control has gone.
    const Ref<PartControl> self(this);
    // The ring turns so that the charm comes to face the camera's way, and then it sparkles.
    const Vec3 f = part->Forward();
    // The angle between the surface normal and the xy plane: a normal of (0, 0.6, 0.8) gives about
    // 53 degrees, one already in the plane gives 0.
    const float a = Angle(Vec3(f.x, f.y, 0), f);
    if (decorationStep && decorationStep->Target()) {
        const Ref<Node> ring = decorationStep->Target();
        const Vec3 axis = ring->Right();
        const Vec3 pivot = ring->Position();
        float turned = 0;
        Tween::Value(ring, 0, a, DROP_SECONDS, [ring, axis, pivot, turned](float v) mutable {
            // The tween hands over the whole angle so far, so only the growth is applied: values
            // of 10 and then 25 turn the ring by 10 and then 15.
            ring->RotateAround(pivot, axis, v - turned);
            turned = v;
        }).OnComplete([self, part] {
            // The charm may have gone meanwhile, by undo, by its remove button or with the window.
            if (!self || !part || !self->effect) return;
            self->effect->node->SetPosition(part->Position());
            self->effect->Play();
        });
    }
    Tween::Scale(part, Vec3(POP_SCALE), DROP_SECONDS).OnComplete([self, part] {
        Tween::Scale(part, Vec3(LANDED_SCALE), DROP_SECONDS).OnComplete([self, part] {
            if (self) self->landed(part);
        });
    });
}

void PartControl::landed(Ref<Node> part) {
    SetCollidersEnabled(part, true);
    Haptics::Play(Haptic::SoftImpact);
    // Only a charm that is still the selected one gets the handle.
    if (currentPart == part) showHandle(part);
}

void PartControl::showHandle(Ref<Node> part) {
    if (!partControlUI || !stickerControl) return;
    partControlUI->node->SetActive(true);
    const Vec3 scale = part->LocalScale();
    stickerControl->Reset({scale.x, scale.y});
}

void PartControl::select(Ref<Node> part) {
    currentPart = part;
    // Update() measures the drag from here; zero stands for no press on a charm.
    startMove = Input::PointerPosition();
    showHandle(part);
}

void PartControl::Deselect() {
    currentPart = nullptr;
    isMove = false;
    if (partControlUI) partControlUI->node->SetActive(false);
}

void PartControl::PartScale(float value) {
    if (currentPart) currentPart->SetLocalScale(Vec3(value));
}

void PartControl::PartRotate(float value) {
    if (currentPart) currentPart->Rotate({0, 0, value});
}

void PartControl::RemovePart() {
    if (currentPart) currentPart->Destroy();
    Deselect();
}

void PartControl::Update() {
    if (!mainCamera) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        ray = mainCamera->ScreenPointToRay(pointer);
        // Controls on the screen come before the charms beneath them. A press on a part of the
        // handle keeps the selection, one on another control drops it.
        if (const Ref<Node> control = UIUtils::GetPointerOverUIObject(pointer)) {
            const bool onHandle = std::ranges::any_of(partUIGos, [&](Ref<Node> child) {
                return child && (control == child || control->IsChildOf(child));
            });
            if (!onHandle) Deselect();
        } else if ((hit = Physics::Raycast(ray, REACH, partLayerMask, Physics::Triggers::Ignore))) {
            select(hit->collider->node);
        } else {
            Deselect();
        }
    } else if (Input::PointerHeld()) {
        if (isMove) {
            // A press on the handle leaves startMove at zero, so pulling its corner doesn't slide
            // the charm too.
            movePart();
        } else if (currentPart && startMove != Vec2(0) && glm::distance(pointer, startMove) > DRAG_START) {
            isMove = true;
        }
    }
    if (Input::PointerReleased()) {
        isMove = false;
        startMove = Vec2(0);
    }
}

void PartControl::movePart() {
    if (!currentPart) return;
    ray = mainCamera->ScreenPointToRay(Input::PointerPosition());
    hit = Physics::Raycast(ray, REACH, layerMask, Physics::Triggers::Ignore);
    // While the pointer is off the surface, the charm waits at its last place.
    if (!hit) return;
    // LookRotation() brings a roll of its own, so the z angle is read before it and put back
    // after: a charm at 30 degrees keeps its 30 as it slides.
    const float spin = currentPart->LocalEulerAngles().z;
    currentPart->SetPosition(hit->point);
    currentPart->SetRotation(LookRotation(hit->normal, currentPart->Up()));
    Vec3 angles = currentPart->LocalEulerAngles();
    angles.z = spin;
    currentPart->SetLocalEulerAngles(angles);
}

void PartControl::LateUpdate() {
    if (!currentPart || !canvas || !partControlUI || !mainCamera) return;
    // Runs after Update() has moved the charm, so the handle doesn't trail it by a frame.
    const Vec3 screen = mainCamera->WorldToScreenPoint(currentPart->Position());
    if (const std::optional<Vec2> local = canvas->ScreenToLocal(Vec2(screen))) {
        partControlUI->SetAnchoredPosition(*local);
    }
}

}  // namespace bauble
