#pragma once

#include "shell/windows/ui_window.h"

namespace bauble {

// The window of the upgrade screen, whose behaviour is its DecorateUpgradeControl.
class DecorateUpgradeWindows : public UIWindow {};

}  // namespace bauble
