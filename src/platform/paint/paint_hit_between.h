#pragma once

#include <optional>

#include "platform/paint/paint_raycast.h"
#include "platform/paint/paint_sphere.h"

namespace bauble {

// Casts a ray from `start` to `end` in every frame while it is enabled, after the updates, and hands the
// nearest hit on a Paintable to each of its spheres. So a tool paints only while this is switched on. With
// `connectHits`, a hit on the same Paintable as the last one paints the stretch between the two, so a quick
// stroke leaves no gaps.
class PaintHitBetween : public Component {
public:
    // Its own node when empty.
    OptionalRef<Node> start;
    Ref<Node> end;
    LayerMask layers = LayerMask::All();
    // Seconds between rays; 0 casts one in every frame.
    float interval = 0;
    bool connectHits = true;
    std::vector<Ref<PaintSphere>> spheres;

    // The hit of the last ray, if it hit.
    const std::optional<PaintHit>& LastHit() const { return lastHit; }

    COPIED_FIELDS(Component, start, end, layers, interval, connectHits, spheres)

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    // The first ray goes in the first frame.
    float untilNext = 0;
    std::optional<PaintHit> lastHit;
};

}  // namespace bauble
