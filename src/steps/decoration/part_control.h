#pragma once

#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/layer.h"
#include "steps/decoration/sticker_control.h"

namespace bauble {

class DecorationStep;

// Places, selects, drags, sizes, turns and removes the charms on the ring. A charm drops onto the ring
// below where it is made; a press selects the charm under it and a drag slides it over the ring's surface.
class PartControl : public Component {
public:
    static inline Ref<PartControl> Instance;
    // How far the rays reach.
    static constexpr float REACH = 10;
    // A charm that lands on another is tried again this much further along -z.
    static constexpr float RETRY_STEP = 0.02f;
    static constexpr float DROP_SECONDS = 0.2f;
    static constexpr float POP_SCALE = 1.5f;
    static constexpr float LANDED_SCALE = 1.2f;
    // Pixels the finger goes before a press on a charm becomes a drag.
    static constexpr float DRAG_START = 1;

    // What a new charm may land on, what a dragged one slides on, and what a press selects.
    LayerMask creatLayerMask;
    LayerMask layerMask;
    LayerMask partLayerMask{Layer::Decoration};
    OptionalRef<ParticleSystem> effect;

    COPIED_FIELDS(Component, creatLayerMask, layerMask, partLayerMask, effect)

    // Takes over the handle, which should be hidden, so that its canvas is the rectangle around it.
    void GetUI(Ref<UiRect> rectTransform);
    // Drops the new charm when none is selected.
    void CreatPart(Ref<Node> part);
    void PartScale(float value);
    // Turns the charm about its own face, the way that the handle turned on the screen.
    void PartRotate(float value);
    void RemovePart();
    // No charm is selected and the handle hides.
    void Deselect();
    Ref<Node> CurrentPart() const { return currentPart; }
    bool IsMove() const { return isMove; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CreatMove(Ref<Node> part);
    void landed(Ref<Node> part);
    void select(Ref<Node> part);
    void showHandle(Ref<Node> part);
    void movePart();

    OptionalRef<Camera> mainCamera;
    OptionalRef<Camera> uiCamera;
    OptionalRef<Node> currentPart;
    OptionalRef<UiRect> canvas;
    std::vector<Ref<Node>> partUIGos;
    bool isMove = false;
    Ray ray;
    std::optional<RaycastHit> hit;
    OptionalRef<StickerControl> stickerControl;
    OptionalRef<UiRect> partControlUI;
    Vec2 startMove{};
    OptionalRef<DecorationStep> decorationStep;
};

}  // namespace bauble
