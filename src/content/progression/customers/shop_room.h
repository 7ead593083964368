// The shop, seen from behind its counter: the camera looks along -z, so -x is to the right of the screen.
#pragma once

namespace bauble::shop {

// The key of the template with the room and its furniture. "Wall" and "Floor" get their look from their main
// textures.
inline constexpr const char* ROOM = "ShopRoom";

}  // namespace bauble::shop
