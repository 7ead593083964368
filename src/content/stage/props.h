// Props that both the workbench and the shop show, at the workbench's scale.
#pragma once

#include "content/kit/shape.h"

namespace bauble::stage {

// These stand on the origin.
kit::Shape PottedPlant();
kit::Shape GiftBox(Vec3 size, Color paper, Color ribbon);
// Runs along z and hangs from its middle.
kit::Shape Bunting();

}  // namespace bauble::stage
