#pragma once

#include <functional>

#include "platform/ui/button.h"

namespace bauble {

// Makes `action` the button's only listener from code, after a selection pulse on each press; a null action
// leaves just the pulse. The listener ends with `owner`.
void SetPulsingAction(Component& owner, Ref<Button> button, std::function<void()> action);

}  // namespace bauble
