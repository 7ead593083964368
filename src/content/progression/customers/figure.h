#pragma once

#include "content/progression/customers/look.h"
#include "platform/scene/node.h"

namespace bauble::people {

// A jointed character with its animator, and its places for a ring and a necklace. Its pieces cast their
// shadows from the same look made coarser (kit::CoarseShapes).
Ref<Node> BuildFigure(std::string name, const Look& look, const Look& shadowLook);

}  // namespace bauble::people
