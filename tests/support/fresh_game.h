// Much of the game's state lives for the process: CTest runs one test a process, but a test binary run
// whole runs them all in one. Each test begins by clearing what an earlier one would have left.
#pragma once

namespace bauble {

// The clock, the random streams, the fingers, the drawing and its brightness, the screen and the device, the
// content that a test replaced and the assets it missed, the built-in singletons (the debug settings, the
// texts), the menus' model pictures, the sound player's note that the game had closed, and what the game
// keeps for the process.
void ForgetTheLastGame();

// The base of a test that starts the game itself, as the playthrough does.
class FreshGame {
protected:
    FreshGame() { ForgetTheLastGame(); }
};

}  // namespace bauble
