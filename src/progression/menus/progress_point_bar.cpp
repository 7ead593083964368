/*
 * Builds a row of step points and marks how far it has come; setting the maximum comes first, as
 * it creates the points that SetProgress marks.
 */
#include "progression/menus/progress_point_bar.h"

namespace bauble {

void ProgressPointBar::SetProgressMaxValue(int value) {
    progressPoints.clear();
    for (Ref<Node> child : pointContainer->Children()) child->Destroy();
    pointCount = value;
    for (int i = 0; i < pointCount; ++i) {
        const Ref<ProgressPoint> point = Instantiate(progressPointAsset, pointContainer);
        point->SetStatus(ProgressPointStatus::Normal);
        // The last point has no successor, so of three points only the first two show a line.
        point->ShowLine(i + 1 < pointCount);
        progressPoints.push_back(point);
    }
}

void ProgressPointBar::SetProgress(int progress) {
    using enum ProgressPointStatus;
    for (int i = 0; i < pointCount; ++i) {
        // With three points, 1 gives finished, processing, normal, and 3 finishes them all.
        progressPoints.at(i)->SetStatus(i < progress ? Finished : i == progress ? Processing : Normal);
    }
}

}  // namespace bauble
