#pragma once

#include <functional>
#include <vector>

#include "platform/tweens/tween.h"

namespace bauble {

// Makes each tween when the one before has ended, then calls `then`. Cancelling the tweens' node ends the
// chain where it stands.
void RunInTurn(std::vector<std::function<Tween()>> stages, std::function<void()> then);

}  // namespace bauble
