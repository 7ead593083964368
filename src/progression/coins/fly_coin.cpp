/*
 * Launches the coins in random order, one per frame, each with its own random delay, then waits
 * until the last has landed, raises FlyEnd and destroys the node.
 */
#include "progression/coins/fly_coin.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

constexpr float MIN_DELAY = 0.15f;
constexpr float MAX_DELAY = 0.8f;
constexpr float FLIGHT_SECONDS = 0.7f;

void Launch(Ref<Node> coin, Vec3 target, float delay) {
    Tween::Move(coin, target, FLIGHT_SECONDS).SetDelay(delay).SetEase(Ease::InCubic).OnComplete([coin] {
        SoundManager::Instance->PlaySFX(SoundsClip::pelk_coin, false);
        coin->Destroy();
    });
}

}  // namespace

Routine FlyCoin::FlyCoinMethod(Vec3 target) {
    // The routine may run on a window that outlives these coins.
    const Ref self(this);
    timers.clear();
    while (flyCount < COIN_COUNT) {
        const auto drawn = indexs.begin() + Random::Range(0, static_cast<int>(indexs.size()));
        const float delay = timers.emplace_back(Random::Range(MIN_DELAY, MAX_DELAY));
        // The first coin launched need not be the first to land: a delay of 0.5 gives 1.2 here,
        // though a later coin may draw less.
        if (!std::exchange(first, true)) FirstFlytoTime = delay + FLIGHT_SECONDS;
        Launch(coins[*drawn], target, delay);
        // Erased so that no coin is launched twice, and only after the launch has read it.
        indexs.erase(drawn);
        ++flyCount;
        co_await NextFrame();
        if (!self) co_return;
    }
    co_await WaitSeconds(std::ranges::max(timers) + FLIGHT_SECONDS);
    if (!self) co_return;
    FlyEnd.Raise();
    node->Destroy();
}

}  // namespace bauble
