/*
 * Passes a component's requests on to the lifecycle and the scheduler, after testing or setting
 * its own flags where needed.
 */
#include "platform/scene/component.h"

#include "platform/base/type_name.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/lifecycle.h"

namespace bauble {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Lifecycle::Sync(*this);
}

void Component::DestroyComponent() { Lifecycle::QueueDestroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActive()) {
        Log::Error("{} cannot start a routine: {} is inactive", TypeName(typeid(*this)), node->Path());
        return {};
    }
    // Set before the call, because the routine runs to its first wait inside it and may already
    // stop all routines.
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAllOf(*this);
}

}  // namespace bauble
