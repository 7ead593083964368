#pragma once

#include "platform/base/event.h"
#include "platform/render/camera.h"
#include "platform/scene/layer.h"

namespace bauble {

// While enabled, a press anywhere starts a drag: the node then slides over the surfaces of
// `rayDetectLayerMask` under the finger, keeping the screen offset that it had from the press. Each frame of
// the drag that ends within `approachRange` of `targetTransform` raises `approachTargetEvent`, so a listener
// switches the component off, or leaves, once it has what it needs.
class DragMotion : public Component {
public:
    OptionalRef<Node> targetTransform;
    float approachRange = 0.02f;
    LayerMask rayDetectLayerMask;
    Event<> approachTargetEvent;

    COPIED_FIELDS(Component, targetTransform, approachRange, rayDetectLayerMask, approachTargetEvent)

    void AddAppoachTargetEvent(Ref<Object> owner, std::function<void()> action) {
        approachTargetEvent.Add(owner, std::move(action));
    }
    // What `owner` added; an owner that added nothing changes nothing.
    void RemoveAppoachTargetEvent(Ref<Object> owner) { approachTargetEvent.Remove(owner); }

protected:
    void Start() override { mainCamera = Camera::Main(); }

private:
    void Update() override;

    Ref<Camera> mainCamera;
    bool isTouchDown = false;
    Vec3 mouseOffset;
};

}  // namespace bauble
