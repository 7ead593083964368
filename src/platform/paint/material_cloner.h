#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Gives the MeshRenderer on its node a material of its own in one slot when it is enabled, so that the
// textures painted there show on this renderer alone. Add it before the PaintableTextures of that slot.
class MaterialCloner : public Component {
public:
    int index = 0;

    COPIED_FIELDS(Component, index)

protected:
    void OnEnable() override;
};

}  // namespace bauble
