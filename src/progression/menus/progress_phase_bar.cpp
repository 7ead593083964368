/*
 * Places a marker between neighbouring boundary points.
 */
#include "progression/menus/progress_phase_bar.h"

#include <algorithm>

namespace bauble {

void ProgressPhaseBar::SetProgress(float progress) {
    // Clamps to 0 to 3; NaN fails the comparison and becomes 0.
    const float phases = progress > 0 ? std::min<float>(progress, MAX_PROGRESS) : 0;
    const int phase = static_cast<int>(phases);
    const Vec3 from = phasePoints.at(phase)->Position();
    // At 3 both ends are the last point, so no fifth point is needed.
    const Vec3 to = phasePoints.at(std::min(phase + 1, MAX_PROGRESS))->Position();
    progressBar->SetPosition(Lerp(from, to, phases - static_cast<float>(phase)));
}

}  // namespace bauble
