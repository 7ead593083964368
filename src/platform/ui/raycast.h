#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace bauble {

// The graphics that catch a touch at this screen point, topmost first. Canvases are refreshed beforehand.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

}  // namespace bauble
