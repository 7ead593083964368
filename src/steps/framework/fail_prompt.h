#pragma once

#include <string>

#include "platform/routines/routine.h"
#include "progression/hud/main_window.h"

namespace bauble {

// A failed cut's or grind's fail window ("UI_CutFailWindow", "UI_GrindFailWindow") under the HUD, until the
// player asks for the retry; then it is gone.
Routine ShowFailWindow(Ref<MainWindow> hud, std::string key);

}  // namespace bauble
