/*
 * Tweens the mesh of a line objective to its turned-over pose, and does nothing when the objective
 * or a renderer is absent.
 */
#include "steps/assembly/ring_seat.h"

#include "platform/render/mesh_renderer.h"
#include "platform/tweens/tween.h"
#include "steps/framework/objectives.h"

namespace bauble {

void TurnSpoonRingOver(Ref<Node> ring, float time) {
    const Ref<BaseObjective> objective = ring->Get<BaseObjective>();
    if (!objective || objective->ObjectiveType() != ObjectiveType::Line) return;
    const Ref<MeshRenderer> mesh = ring->GetInChildren<MeshRenderer>(Search::All);
    if (!mesh) return;
    const Ref<Node> model = mesh->node;
    // The turn starts from the model's present rotation, so a repeated call ends in the same pose.
    const Quat from = model->LocalRotation();
    const Quat to = Euler({180, 0, 0});
    Tween::Value(model, 0, 1, time,
                 [model, from, to](float v) { model->SetLocalRotation(Lerp(from, to, v)); });
}

}  // namespace bauble
