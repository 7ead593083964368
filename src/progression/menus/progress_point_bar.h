#pragma once

#include "progression/menus/progress_point.h"

namespace bauble {

// The row of points that shows how far a level has come, one for each step.
class ProgressPointBar : public Component {
public:
    Ref<Node> pointContainer;
    Ref<ProgressPoint> progressPointAsset;
    std::vector<Ref<ProgressPoint>> progressPoints;
    int pointCount = 0;

    COPIED_FIELDS(Component, pointContainer, progressPointAsset, progressPoints, pointCount)

    // Replaces the points with this many, none of them begun.
    void SetProgressMaxValue(int value);
    // The point with this index is under way and those before it are finished.
    void SetProgress(int progress);
};

}  // namespace bauble
