#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdk/sdk.h"

namespace bauble {

// One run of the game, from its first scene to its quit, whoever advances the frames. It lives inside the
// lifetime of a Storage, and of whatever it draws into.
class Game {
public:
    Game(std::unique_ptr<Sdk> sdk, uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

}  // namespace bauble
