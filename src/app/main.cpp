/*
 * Runs the game in a window until its events ask to stop, and turns an exception into a message
 * and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "app/game.h"
#include "platform/backend/app_window.h"
#include "platform/backend/audio_device.h"
#include "platform/backend/rumble_device.h"
#include "platform/scene/frame.h"
#include "platform/sdk/local_sdk.h"
#include "platform/storage/storage.h"

namespace bauble {
namespace {

void play() {
    // These locals are destroyed in reverse order, so the game quits while the rumble, audio,
    // window and storage still exist.
    const Storage storage(AppWindow::DefaultDataFolder());
    AppWindow window;
    AudioDevice audio;
    std::optional<RumbleDevice> rumble;
    const Game game(std::make_unique<LocalSdk>(), std::random_device()());

    while (true) {
        const float seconds = window.WaitForNextFrame();
        if (!window.PumpEvents()) return;
        // A minimized window still advances the game, but nothing is drawn or presented.
        const bool seen = !window.IsMinimized();
        Frame::Advance(seconds, seen ? Frame::Draw::Yes : Frame::Draw::No);
        if (seen) window.Present();
        // The first frame shows before the devices that it does without.
        if (!rumble) {
            audio.Open();
            rumble.emplace();
        }
    }
}

}  // namespace
}  // namespace bauble

int main() {
    try {
        bauble::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
