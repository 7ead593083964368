#pragma once

namespace bauble {

// What "Main" holds before the day's flow: the cameras, the canvas with its window manager, the level
// counter and the game manager. The developers' scenes stand on it too.
void AddMainStage();

}  // namespace bauble
