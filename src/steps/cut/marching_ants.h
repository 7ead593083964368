#pragma once

#include "platform/paint/projector.h"

namespace bauble {

// Scrolls the dashes of the cut line that its projector casts.
class MarchingAnts : public Component {
public:
    Ref<Projector> projector;
    // Dashes a second.
    float speed = 1;
    Asset<Material> material;
    // x is how many dashes span the projector's view; z, their shift, scrolls from 0.
    Vec4 st{1, 1, 0, 0};

    COPIED_FIELDS(Component, projector, speed, st)

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace bauble
