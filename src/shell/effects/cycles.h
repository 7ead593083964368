#pragma once

#include <functional>
#include <vector>

#include "platform/tweens/tween.h"

namespace bauble {

// The periodic effects count down to a cycle of tweens, and count again once it has ended.

// Counts `timer` down by this frame's time while `running` is false. When it runs out, sets `running` and
// answers true: the caller starts a cycle, which clears `running` when it ends.
bool CycleIsDue(float& timer, bool& running);

// Makes each tween when the one before has ended, then calls `then`. Cancelling the tweens' node ends the
// chain where it stands.
void RunInTurn(std::vector<std::function<Tween()>> stages, std::function<void()> then);

}  // namespace bauble
