#pragma once

#include "platform/scene/component.h"

namespace bauble {

// The bare starter: the main scene replaces its own after two frames, with no migration and no SDK set-up.
class LaunchGame : public Component {
protected:
    void Start() override { StartRoutine(loadMainScene()); }

private:
    Routine loadMainScene();
};

}  // namespace bauble
