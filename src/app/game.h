#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/sdk/sdk.h"

namespace bauble {

// One run of the game, from its first scene to its quit, whoever advances the frames. It lives inside the
// lifetime of a Storage, and of whatever it draws into.
class Game {
public:
    // The scene that a player's game opens with.
    static constexpr std::string_view FIRST_SCENE = "Scenes/Loading";

    // A developer may open another scene first, such as one that no day leads to.
    Game(std::unique_ptr<Sdk> sdk, uint64_t seed, std::string_view firstScene = FIRST_SCENE);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

}  // namespace bauble
