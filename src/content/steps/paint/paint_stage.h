// Where the ring is painted. The paint steps and the paint choice share one view, which frames the show's
// place too, so that the show after them needs only its own move along x.
#pragma once

#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"

namespace bauble {
class VirtualCamera;
}

namespace bauble::paint_stage {

inline constexpr const char* SPRAY_CONFIG = "SprayConfig";

inline const kit::Pose PAINT_VIEW = stage::SHOW_VIEW;
inline constexpr float PAINT_FIELD_OF_VIEW = stage::SHOW_FIELD_OF_VIEW;
// The view is this many ring sizes high, so a ring spans about half a 9:16 screen's width.
inline constexpr float PAINT_FRAMING = 3.6f;
inline constexpr float RING_SIZE = 2 * workpieces::RING_RADIUS;
// The ring stands this many degrees above the middle of the view, clear of the menu below it.
inline constexpr float RING_RAISE = 3.5f;
// While it is painted and dried the ring rests turned this many degrees about the vertical, so that its band,
// where the paint lands, shows beside its face as it spins.
inline constexpr float RING_REST_YAW = 30;
inline const Vec3 RING_REST_ANGLES{0, RING_REST_YAW, 0};

inline Vec3 AlongView(float raise, float distance) {
    const Vec3 angles = PAINT_VIEW.angles - Vec3(raise, 0, 0);
    return PAINT_VIEW.position + Euler(angles) * FORWARD * distance;
}

inline const float PAINT_DISTANCE =
    RING_SIZE * PAINT_FRAMING * 0.5f / std::tan(glm::radians(PAINT_FIELD_OF_VIEW) / 2);
inline const Vec3 PAINT_POSITION = AlongView(RING_RAISE, PAINT_DISTANCE);

// The pane that the can slides on stands this far in front of the ring, and the can rests below it, leaning
// back to spray up at the ring.
inline constexpr float PANE_GAP = 0.15f;
inline constexpr float CAN_DROP = 0.045f;
inline const Vec3 PANE_CENTRE = PAINT_POSITION - Vec3(PANE_GAP, 0, 0);
inline const Vec3 CAN_REST = PANE_CENTRE - Vec3(0, CAN_DROP, 0);
inline constexpr float SPRAY_LEAN = -22;
inline constexpr float SPRAY_RADIUS = 0.011f;
inline constexpr float SPRAY_REACH = 0.4f;

// The view that the paint choice and the paint steps share, under `root`.
Ref<VirtualCamera> AddPaintCamera(Ref<Node> root);
// The upright trigger between the ring and the can or the dryer, where the finger's ray is caught.
void AddPaintPane(Ref<Node> root, std::string name);

}  // namespace bauble::paint_stage
