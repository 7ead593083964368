// Where the glass necklace is made. The bottle lies across the mat and is broken there; the glass piece is
// cut and polished close before the camera above it; the necklace hangs where the show presents it.
#pragma once

#include "content/stage/stage.h"

namespace bauble::glass {

// The bottle's place on the mat: its origin.
inline const Vec3 BOTTLE_PLACE{0, stage::BENCH_TOP, 0};
// Over the bottle, far enough back that the hammer's raised head stays in view and that the bottle leaves
// room at the edges of a tall screen.
inline const kit::Pose BOTTLE_VIEW{{-0.86f, 0.721f, -0.01f}, {13, 90, 0}};
inline constexpr float BOTTLE_FIELD_OF_VIEW = 40;

// The glass piece's place, facing the camera, and the camera close before it, a little below it, so that
// the laser waiting at the outline's top stands above the hold tip of the HUD.
inline const kit::Pose PIECE_PLACE{{0, 0.62f, 0}, {0, 90, 0}};
inline const kit::Pose PIECE_VIEW{{-0.34f, 0.618f, 0}, {0, 90, 0}};
inline constexpr float PIECE_FIELD_OF_VIEW = 33;

// The necklace's place during the placement and the show, and a view that frames both.
inline const Vec3 NECKLACE_PLACE{stage::SHOW_POSITION.x, stage::BENCH_TOP, stage::SHOW_POSITION.z};
inline constexpr float NECKLACE_FIELD_OF_VIEW = 29;

}  // namespace bauble::glass
