#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

#include "platform/base/event.h"

namespace bauble {
namespace {

int faultCount = 0;
// Lines may come from any thread, and go out one at a time; a listener that logs adds its line in turn.
std::recursive_mutex writing;

}  // namespace

Event<LogLevel, std::string_view>& Log::Written() {
    // Never destroyed, so that destructors of other statics may still log.
    static auto* written = new Event<LogLevel, std::string_view>;
    return *written;
}

void Log::Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(writing);
    if (level == LogLevel::Fault)
        std::fprintf(stderr, "Fault: %.*s\n", static_cast<int>(text.size()), text.data());
    Written().Raise(level, text);
}

int Faults::Count() { return faultCount; }

void Faults::Report(std::string_view where, const std::exception& error) {
    ++faultCount;
    Log::Write(LogLevel::Fault, fmt::format("{}: {}", where, error.what()));
}

}  // namespace bauble
