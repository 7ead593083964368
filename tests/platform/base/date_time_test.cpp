/*
 * Checks that a date written with a format is read back unchanged, and that text which does not
 * fit is refused.
 */
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

namespace bauble {
namespace {

TEST(DateTimeTest, ReadsBackWhatItWritesAndNothingElse) {
    constexpr const char* FORMAT = "MM/dd/yyyy HH:mm:ss";
    const DateTime leapDay(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(leapDay.ToString(FORMAT), "02/29/2024 23:05:09");
    EXPECT_EQ(DateTime::Parse("02/29/2024 23:05:09", FORMAT), leapDay);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
    // Empty text, 29 February outside a leap year, month 13, day 0, hour 24, wrong separators and
    // a signed hour.
    for (const char* text : {"", "02/29/2023 00:00:00", "13/01/2023 00:00:00", "01/00/2023 00:00:00",
                             "01/01/2023 24:00:00", "01-01-2023 00:00:00", "01/01/2023 -1:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text, FORMAT)) << text;
    }
}

}  // namespace
}  // namespace bauble
