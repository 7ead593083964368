#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Where a customer wears a necklace.
class NecklacePos : public Component {};

}  // namespace bauble
