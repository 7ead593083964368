// The game's area of the display, in pixels.
#pragma once

#include "platform/base/math.h"

namespace bauble::Screen {

// 540 x 960 until it is set.
int Width();
int Height();
Vec2 Size();

// For the window and for tests. A side is at least 1.
void SetSize(int width, int height);

}  // namespace bauble::Screen
