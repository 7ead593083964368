#pragma once

#include "platform/scene/component.h"

namespace bauble {

// Marks a node for content to find; it does nothing.
class PlayAnimInScene : public Component {};

}  // namespace bauble
