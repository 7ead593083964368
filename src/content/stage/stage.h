// The measures of the workbench. The camera looks along +x, so -z is to the right of the screen.
#pragma once

#include "content/kit/parts.h"
#include "steps/show/ring_show_step.h"

namespace bauble::stage {

// The key of the template with the bench, its wall and their props.
inline constexpr const char* WORKBENCH = "Workbench";

// The height of the mat on the bench. It is clear of props for MAT_REACH around the origin.
inline constexpr float BENCH_TOP = 0.46f;
inline constexpr float MAT_REACH = 0.15f;
inline constexpr float WALL_X = 0.42f;

// Where the main camera stands until a step takes it over.
inline const kit::Pose BENCH_VIEW{{-0.6f, 0.76f, 0}, {17, 90, 0}};
inline constexpr float FIELD_OF_VIEW = 44;

// Where the finished ring is shown, and photographed, at the end of a level. The show moves the main camera
// to x = -0.6 and keeps the rest of its pose, so the step that comes before the show must frame this point;
// the ring scenes' show brings its own view, the finishing steps'.
inline const Vec3 SHOW_POSITION = RingShowStep::RING_POSITION;
// A view that frames the show: where the step before it may leave the main camera.
inline const kit::Pose SHOW_VIEW{{-0.6f, 0.8f, -0.04f}, {4.6f, 90, 0}};
inline constexpr float SHOW_FIELD_OF_VIEW = 20;
// The finishing steps hold the ring where it is shown, and look down on it a little more, so that a holder,
// a gem or a charm on top of it shows its face; the show keeps this view.
inline constexpr float FINISH_PITCH = 24;
inline const Vec3 FINISH_LOOK_AT = SHOW_POSITION + Vec3(0, 0.012f, 0);
inline constexpr float FINISH_DISTANCE = 0.6f;
inline const kit::Pose FINISH_VIEW{
    FINISH_LOOK_AT - FINISH_DISTANCE *
                         Vec3(std::cos(glm::radians(FINISH_PITCH)), -std::sin(glm::radians(FINISH_PITCH)), 0),
    {FINISH_PITCH, 90, 0}};
inline constexpr float FINISH_FIELD_OF_VIEW = 22;

// The nut cut: the top of the saw table, where a saw is through, and the blade's place across the bench. A
// nut lying on the table has its axis a half-width across the flats above it.
inline constexpr float CUT_THROUGH_HEIGHT = 0.5f;
inline const Vec3 CUT_BLADE{0, CUT_THROUGH_HEIGHT, 0};

}  // namespace bauble::stage
