#pragma once

#include "platform/scene/node.h"

namespace bauble {

// What the holder steps do besides the glide into their slot: a spoon ring lies with its band's top down, so
// its mesh turns over, to Euler (180, 0, 0), over the same time. Other rings are left as they are.
void TurnSpoonRingOver(Ref<Node> ring, float time);

}  // namespace bauble
