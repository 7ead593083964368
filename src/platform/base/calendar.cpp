#include "platform/base/calendar.h"

#include <cmath>
#include <ctime>

#include "platform/base/time.h"

namespace bauble::Calendar {
namespace {

std::optional<DateTime> setTo;
double setAt = 0;

}  // namespace

DateTime Now() {
    if (setTo)
        return *setTo +
               TimeSpan{std::chrono::milliseconds(std::llround((Time::UnscaledNow() - setAt) * 1000))};

    // The player may have changed the zone since the last call.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Set(DateTime now) {
    setTo = now;
    setAt = Time::UnscaledNow();
}

}  // namespace bauble::Calendar
