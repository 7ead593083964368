#pragma once

#include "platform/base/date_time.h"
#include "platform/scene/assets.h"

namespace bauble::GameUtil {

// An Asset<T>, or for Node the template's Ref. Empty when nothing has that key.
template <class T>
auto LoadObjectByKey(std::string_view key) {
    if constexpr (std::same_as<T, Node>) {
        return Assets::LoadTemplate(key);
    } else {
        return Assets::Load<T>(key);
    }
}

inline bool IsSameday(DateTime pDateTime, DateTime selfDay) { return pDateTime.Date() == selfDay.Date(); }

// Hours, minutes and seconds, as in "26:03:04". A negative span shows as zeros.
inline std::string toTimer(TimeSpan pSpan) {
    const TimeSpan span = std::max(pSpan, TimeSpan{});
    return fmt::format("{:02}:{:02}:{:02}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace bauble::GameUtil
