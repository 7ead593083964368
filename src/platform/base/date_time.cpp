/*
 * Writes and reads dates by a format whose placeholders are as wide as their digits, so one index
 * serves both format and text. Both directions go through an array of six fields, and Parse checks
 * its result by splitting the finished date back into them.
 */
#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bauble {
namespace {

namespace chrono = std::chrono;

// The order must match fieldsOf, and case tells months (MM) from minutes (mm).
constexpr std::array<std::string_view, 6> PLACEHOLDERS = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Fields = std::array<int, PLACEHOLDERS.size()>;

Fields fieldsOf(DateTime time) {
    const TimeSpan clock = time.TimeOfDay();
    return {time.Year(), time.Month(), time.Day(), clock.Hours(), clock.Minutes(), clock.Seconds()};
}

// Which field the format begins with.
std::optional<size_t> leadingField(std::string_view format) {
    for (size_t i = 0; i < PLACEHOLDERS.size(); ++i) {
        if (format.starts_with(PLACEHOLDERS[i])) return i;
    }
    return std::nullopt;
}

}  // namespace

// Checks nothing: days and clock parts beyond their range carry over into the next unit.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : point(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
            chrono::minutes(minute) + chrono::seconds(second)) {}

int DateTime::Year() const { return static_cast<int>(civil().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(civil().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(civil().day())); }

std::string DateTime::ToString(std::string_view format) const {
    const Fields fields = fieldsOf(*this);
    std::string text;
    // The length written so far is also the position in the format, which holds for years 0 to
    // 9999.
    while (text.size() < format.size()) {
        if (const auto field = leadingField(format.substr(text.size()))) {
            text += fmt::format("{:0{}}", fields[*field], PLACEHOLDERS[*field].size());
        } else {
            text += format[text.size()];
        }
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    if (text.size() != format.size()) return std::nullopt;

    // Fields that the format leaves out keep these defaults, 1 January of year 1 at midnight.
    Fields fields = fieldsOf(DateTime());
    for (size_t at = 0; at < format.size();) {
        const auto field = leadingField(format.substr(at));
        if (!field) {
            if (text[at] != format[at]) return std::nullopt;
            ++at;
            continue;
        }
        const std::string digits(text.substr(at, PLACEHOLDERS[*field].size()));
        // Keeps signs and spaces, which stoi would accept, and letters, on which it could throw,
        // out of the number.
        if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        fields[*field] = std::stoi(digits);
        at += digits.size();
    }

    const auto [year, month, day, hour, minute, second] = fields;
    // Months are checked beforehand because, unlike days, they do not carry over reliably.
    if (year < 1 || month < 1 || month > 12) return std::nullopt;
    // What does not exist, such as the 31st of April, spills over and reads back as something else.
    const DateTime time(year, month, day, hour, minute, second);
    // Hour 24 fails too, as it reads back as hour 0 of the next day.
    if (fieldsOf(time) != fields) return std::nullopt;
    return time;
}

}  // namespace bauble
