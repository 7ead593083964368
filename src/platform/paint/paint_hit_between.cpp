/*
 * Casts a ray when the wait is over and paints from the previous hit to the new one, or just at
 * the new one.
 */
#include "platform/paint/paint_hit_between.h"

#include "platform/base/time.h"

namespace bauble {

void PaintHitBetween::OnDisable() {
    lastHit.reset();
    untilNext = 0;
}

void PaintHitBetween::LateUpdate() {
    if ((untilNext -= Time::Delta()) > 0) return;
    untilNext = interval;

    const Vec3 from = start ? start->Position() : node->Position();
    const Vec3 to = end->Position();
    // Taking the old hit out first means that a miss breaks the stroke: the next hit starts a new
    // one instead of bridging the gap.
    const std::optional<PaintHit> previous = std::exchange(lastHit, std::nullopt);
    if (from == to) return;
    lastHit = RaycastPaintables({from, to - from}, glm::distance(from, to), layers);
    if (!lastHit) return;

    const bool continues = connectHits && previous && previous->paintable == lastHit->paintable;
    for (const Ref<PaintSphere>& sphere : spheres) {
        sphere->PaintBetween(continues ? previous->point : lastHit->point, lastHit->point,
                             lastHit->paintable);
    }
}

}  // namespace bauble
