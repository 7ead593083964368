#pragma once

#include "content/workpieces/spoons.h"
#include "platform/animation/mesh_sequence_player.h"
#include "steps/framework/objectives.h"

namespace bauble {

// A spoon as the grind leaves it: cut and ground exactly, its cut-off part gone.
inline Ref<Node> GroundSpoon(const workpieces::SpoonKind& kind) {
    const Ref<Node> spoon = Instantiate(Assets::LoadTemplate(kind.key));
    const Ref<LineObjective> objective = spoon->Get<LineObjective>();
    objective->rightSide->Destroy();
    objective->IsCutCorrect = true;
    objective->model->Get<MeshSequencePlayer>()->SetNormalizedTime(workpieces::GRIND_EXACT_TIME);
    return spoon;
}

}  // namespace bauble
