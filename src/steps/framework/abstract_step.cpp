#include "steps/framework/abstract_step.h"

#include "platform/tweens/tween.h"

namespace bauble {

void AbstractStep::Start() {
    if (virtualCamera) SwitchCamera(virtualCamera);
}

void AbstractStep::SwitchCamera(Ref<VirtualCamera> camera) {
    // Enabling it again makes it the latest, and so the live one.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}

void AbstractStep::OnTargetChanged(Ref<Node> target, float time) {
    const Ref<Node> slot = GetTargetSlot();
    if (!slot) return;
    target->SetParent(slot, Keep::World);
    // At once means before the frame is drawn: a fresh workpiece must not show for a frame where it was made.
    if (time <= 0) {
        target->SetLocalPosition(Vec3(0));
        target->SetLocalRotation(Quat());
        target->SetLocalScale(Vec3(1));
        return;
    }
    const Vec3 position = target->LocalPosition();
    const Quat rotation = target->LocalRotation();
    const Vec3 scale = target->LocalScale();
    Tween::Value(target, 0, 1, time, [target, position, rotation, scale](float v) {
        target->SetLocalPosition(Lerp(position, Vec3(0), v));
        target->SetLocalRotation(Lerp(rotation, Quat(), v));
        target->SetLocalScale(Lerp(scale, Vec3(1), v));
    });
}

}  // namespace bauble
