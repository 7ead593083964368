/*
 * Looks up the tagged camera node once, in `Start`; without it, `Update` leaves this node as it
 * is.
 */
#include "shell/effects/icon_new_effect.h"

#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace bauble {

void IconNewEffect::Start() {
    mainCamera = Scenes::FindTagged("MainCamera");
    if (!mainCamera) Log::Info("{}:Transform tag 'MainCamera' cannot be found.", node->name);
}

void IconNewEffect::Update() {
    if (!mainCamera) return;
    const Vec3 camera = mainCamera->Position();
    // The camera's x and y, but the node's own z.
    node->LookAt({camera.x, camera.y, node->Position().z});
}

}  // namespace bauble
