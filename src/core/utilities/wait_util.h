// Routines that wait and then run an action once. Start them on a component: the wait ends with its node.
#pragma once

#include <functional>

#include "platform/routines/routine.h"

namespace bauble::KR::Core::WaitUtil {

using Action = std::function<void()>;
using Predicate = std::function<bool()>;

// Game time, which the time scale slows.
Routine WaitForTime(float time, Action action = {});
Routine WaitForRealTime(float time, Action action = {});
// The end of `frameCount` frames in a row; none at all for a count of 0 or less.
Routine WaitForFrame(int frameCount, Action action = {});
// Until a check, from the next frame on, finds the predicate false.
Routine WaitWhile(Predicate predicate, Action action = {});
// Until a check, from the next frame on, finds the predicate true.
Routine WaitUntil(Predicate predicate, Action action = {});
// Until the routine, run as a part of this one, has ended.
Routine WaitForYield(Routine enumerator, Action action = {});
Routine WaitForYield(Wait yieldInst, Action action = {});

}  // namespace bauble::KR::Core::WaitUtil
