#pragma once

#include "platform/scene/component.h"

namespace bauble {

// A marker that moves along three phases.
class ProgressPhaseBar : public Component {
public:
    static constexpr int MAX_PROGRESS = 3;

    // The marker.
    Ref<Node> progressBar;
    // The boundaries of the phases: one more than there are phases.
    std::vector<Ref<Node>> phasePoints;

    COPIED_FIELDS(Component, progressBar, phasePoints)

    // In phases: 1.5 is half-way through the second.
    void SetProgress(float progress);

protected:
    void Awake() override { SetProgress(0); }
};

}  // namespace bauble
