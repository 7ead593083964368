#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Where a customer wears a ring. It is put there upside down and at a quarter of this node's scale.
class JewelPos : public Component {};

}  // namespace bauble
