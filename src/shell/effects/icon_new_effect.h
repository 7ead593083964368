#pragma once

#include "platform/scene/component.h"

namespace bauble {

// A "new" mark that keeps facing the main camera, turning only as far as it must to stay upright.
class IconNewEffect : public Component {
public:
    OptionalRef<Node> mainCamera;
    float parentPosX = 0;

    COPIED_FIELDS(Component, parentPosX)

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace bauble
