// The shop, seen from behind its counter: the camera looks along -z, so -x is to the right of the screen.
#pragma once

#include "content/kit/parts.h"

namespace bauble::shop {

// Where the shop stands in the world: behind the workbench's cameras, and beyond the reach of its own from
// there.
inline const Vec3 POSITION{-60, 0, 0};
inline const kit::Pose COUNTER_VIEW{{0, 2, 3.09f}, {16, 180, 0}};
inline constexpr float WALL_Z = -3.8f;
inline constexpr float ROOM_SIZE = 12;
inline constexpr float WALL_HEIGHT = 5;

// The key of the template with the counter and the furniture that stands in the room.
inline constexpr const char* ROOM = "ShopRoom";
// The key of the template with the wall and what hangs on it, and the floor: "Wall" and "Floor" get their
// look from their main textures, which the decorations choose.
inline constexpr const char* SHELL = "ShopShell";
// The key of the template with the shell, the furniture that the player buys and the upgrade screen's camera.
inline constexpr const char* DECORATIONS = "ShopDecorations";

}  // namespace bauble::shop
