/*
 * Starts a run in a fixed order, loading the scene last so that it finds the SDK and the seed in
 * place.
 */
#include "app/game.h"

#include "platform/base/random.h"
#include "platform/device/memory.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

namespace bauble {

Game::Game(std::unique_ptr<Sdk> sdk, uint64_t seed, std::string_view firstScene) {
    Memory::GiveBackLargeBlocks();
    Sdk::Install(std::move(sdk));
    Random::Seed(seed);
    Scenes::Load(firstScene);
}

Game::~Game() { Frame::Quit(); }

}  // namespace bauble
