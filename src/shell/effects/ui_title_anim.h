#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Each time its node is enabled, a title pops up past its size, settles and wobbles once. Disabled midway, it
// stays as it was, with no tween running.
class UITitleAnim : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine play();
    RoutineHandle running;
};

}  // namespace bauble
