// Runs the routines. Only the platform includes this.
#pragma once

#include "platform/routines/routine.h"

namespace bauble {

class Component;

namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAllOf(const Component& owner);
// Both go through the routines in the order in which they were started.
void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace Routines
}  // namespace bauble
