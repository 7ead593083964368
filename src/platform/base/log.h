#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace bauble {

template <class... Args>
class Event;

// A Fault is an exception that reached the loop. An Error is only a line: the game logs routine things there.
enum class LogLevel { Info, Warning, Error, Fault };

namespace Log {

// From any thread: lines are written one at a time.
void Write(LogLevel level, std::string_view text);
// Raised for every line, on the thread that wrote it. Faults also go to the terminal.
Event<LogLevel, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

namespace Faults {

// How many faults this process has had.
int Count();
void Report(std::string_view where, const std::exception& error);

// Runs a callback of the game. What it throws becomes a fault and ends that callback only.
template <class Callback>
void Guard(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(where, error);
    }
}

}  // namespace Faults
}  // namespace bauble
