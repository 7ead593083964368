/*
 * Waits two frames in a routine, then loads the main scene.
 */
#include "shell/startup/launch_game.h"

#include "platform/scene/scenes.h"

namespace bauble {

Routine LaunchGame::loadMainScene() {
    co_await NextFrame();
    co_await NextFrame();
    Scenes::Load("Scenes/Main.scene");
}

}  // namespace bauble
