#pragma once

#include "platform/base/date_time.h"

namespace bauble::Calendar {

// The device's local date and time, until it is set.
DateTime Now();

// For tests and the playthrough: it is now this moment, and time passes only with the game's unscaled clock.
void Set(DateTime now);

}  // namespace bauble::Calendar
