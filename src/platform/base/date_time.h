#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace bauble {

// A length of time. In a negative one every part is negative or zero.
struct TimeSpan {
    std::chrono::milliseconds length{0};

    int Days() const { return static_cast<int>(length / std::chrono::days(1)); }
    int Hours() const { return static_cast<int>(length / std::chrono::hours(1) % 24); }
    int Minutes() const { return static_cast<int>(length / std::chrono::minutes(1) % 60); }
    int Seconds() const { return static_cast<int>(length / std::chrono::seconds(1) % 60); }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a 0 pointer.
    auto operator<=>(const TimeSpan&) const = default;
};

// A reading of the local calendar and clock, without a zone. The default is the start of the year 1.
class DateTime {
public:
    DateTime() : DateTime(1, 1, 1) {}
    // Months and days count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    // Midnight at the start of this day.
    DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(point)); }
    DateTime AddDays(int days) const { return *this + TimeSpan{std::chrono::days(days)}; }

    // In a format, yyyy, MM, dd, HH, mm and ss stand for that many digits, and anything else for itself.
    std::string ToString(std::string_view format) const;
    // Nothing unless the whole text has that form and names a real moment.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

    DateTime operator+(TimeSpan span) const { return DateTime(point + span.length); }
    TimeSpan operator-(DateTime earlier) const { return {point - earlier.point}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a 0 pointer.
    auto operator<=>(const DateTime&) const = default;

private:
    using Point = std::chrono::sys_time<std::chrono::milliseconds>;
    explicit DateTime(Point point) : point(point) {}
    std::chrono::year_month_day civil() const { return std::chrono::floor<std::chrono::days>(point); }

    Point point;
};

}  // namespace bauble
