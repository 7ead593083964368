#pragma once

#include "platform/render/camera.h"

namespace bauble {

// Keeps hold of a camera, the main one unless content names another. It does not turn its node.
class LookAtCamera : public Component {
public:
    OptionalRef<Camera> camera;

    COPIED_FIELDS(Component, camera)

private:
    void Update() override {
        if (!camera) camera = Camera::Main();
    }
};

}  // namespace bauble
