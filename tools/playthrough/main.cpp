// build/playthrough: plays the game offscreen as a person would. `build/playthrough --help` tells how.
#include <cstdio>
#include <cstdlib>

#include "playthrough/playthrough.h"

int main(int argc, char** argv) {
    using namespace bauble::playthrough;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Request request = ParseOptions(arguments);
    if (std::holds_alternative<Help>(request)) {
        std::fputs(USAGE, stdout);
        return EXIT_SUCCESS;
    }
    // A bad command line exits with 2, which sets it apart from an exception during play, which
    // exits with EXIT_FAILURE.
    if (const auto* error = std::get_if<std::string>(&request)) {
        std::fprintf(stderr, "playthrough: %s\n%s", error->c_str(), USAGE);
        return 2;
    }
    // Help and errors have returned by now, so the request holds options.
    const Options& options = std::get<Options>(request);
    // Answered before a Playthrough is made, so listing the scenes starts no game.
    if (options.scene == "list") {
        for (std::string_view scene : PLAYABLE_SCENES) std::printf("%.*s\n", int(scene.size()), scene.data());
        return EXIT_SUCCESS;
    }
    try {
        Playthrough run(options);
        // What Play returns becomes the exit status, where 0 means success.
        return run.Play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playthrough: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
