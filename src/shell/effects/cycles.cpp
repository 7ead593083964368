/*
 * Gives periodic effects their countdown and a way to chain tweens, each started from the
 * completion of the one before.
 */
#include "shell/effects/cycles.h"

#include <memory>

#include "platform/base/time.h"

namespace bauble {
namespace {

using Stages = std::shared_ptr<const std::vector<std::function<Tween()>>>;

// Every callback shares ownership of the list, which keeps it alive between stages. An empty list
// goes straight to `then`, which may itself be empty.
void RunFrom(Stages stages, size_t index, std::function<void()> then) {
    if (index == stages->size()) {
        if (then) then();
        return;
    }
    (*stages)[index]().OnComplete([stages, index, then] { RunFrom(stages, index + 1, then); });
}

}  // namespace

bool CycleIsDue(float& timer, bool& running) {
    if (running) return false;
    // The timer is left at or below zero, so the caller has to set it anew for the next wait.
    timer -= Time::Delta();
    if (timer > 0) return false;
    running = true;
    return true;
}

void RunInTurn(std::vector<std::function<Tween()>> stages, std::function<void()> then) {
    RunFrom(std::make_shared<const std::vector<std::function<Tween()>>>(std::move(stages)), 0,
            std::move(then));
}

}  // namespace bauble
