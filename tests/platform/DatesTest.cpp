/*
 * Checks the date helpers against fixed cases. A yyyymmdd string becomes a day serial counted from
 * 30 December 1899 and back again, with a weekday. Months and days out of range carry over, and
 * results beyond int range raise err::Overflow. Two-digit years are widened against a given
 * current year, bad strings are refused both by the validity check and by the serial conversion,
 * and the medium form uses English month names.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "support/Errors.h"

namespace vorn {
namespace {

TEST(Dates, SerialsCountFromThirtiethDecember1899) {
    struct Case {
        const char* ymd;
        int serial;
        int weekday;  // Sunday = 1
    };
    // Each case is checked both ways, string to serial and serial back to string, so a slip in
    // either direction shows; 19000301 at 61 rather than 62 proves February 1900 kept 28 days.
    for (const Case& c :
         {Case{"18991230", 0, 7}, Case{"18991231", 1, 1}, Case{"19000101", 2, 2},
          Case{"19000301", 61, 5},  // 1900 was no leap year
          Case{"18000101", -36522, 4}, Case{"20000229", 36585, 3}, Case{"20040305", 38051, 6},
          Case{"20241128", 45624, 5}, Case{"99991231", 2958465, 6}}) {
        EXPECT_EQ(DaySerialOf(c.ymd), c.serial) << c.ymd;
        EXPECT_EQ(YmdOf(c.serial), c.ymd) << c.serial;
        EXPECT_EQ(WeekdayOf(c.ymd), c.weekday) << c.ymd;
    }
    // Months and days outside their range carry over.
    EXPECT_EQ(DaySerial(2003, 13, 1), DaySerialOf("20040101"));
    EXPECT_EQ(DaySerial(2004, 3, 0), DaySerialOf("20040229"));
    EXPECT_EQ(DaySerial(2004, 0, 31), DaySerialOf("20031231"));
    // Beyond the day numbers it refuses; no step on the way overflows.
    for (auto [y, m, d] : {std::array{INT_MAX, 12, 31}, std::array{INT_MIN, 1, 1},
                           std::array{2000, INT_MAX, 1}, std::array{2000, INT_MIN, 1},
                           std::array{INT_MAX, INT_MAX, INT_MAX}, std::array{1899, 12, INT_MIN}})
        EXPECT_EQ(test::ErrorOf([&] { DaySerial(y, m, d); }), err::Overflow) << y << " " << m;
    // Serial 0 is 30 December 1899, so day d of that December is d - 30, and d = INT_MAX gives
    // INT_MAX - 30 with no overflow.
    EXPECT_EQ(DaySerial(1899, 12, INT_MAX), INT_MAX - 30);  // far, but it fits
}

TEST(Dates, TwoDigitYearsTurnOverThreeYearsAhead) {
    struct Case {
        int yy, thisYear, full;
    };
    // A yy up to the current year's last two digits plus 3 stays in its century and any larger one
    // falls a century back: in 2026 the limit is 29, so 30 gives 1930; in 2099 it is 102, so 2
    // gives 2002.
    for (const Case& c : {Case{29, 2026, 2029}, Case{30, 2026, 1930}, Case{0, 2026, 2000},
                          Case{99, 2026, 1999}, Case{95, 2026, 1995},
                          // no break when the century's thirties come
                          Case{33, 2030, 2033}, Case{34, 2030, 1934}, Case{2, 2099, 2002}}) {
        EXPECT_EQ(FullYearOf(c.yy, c.thisYear), c.full) << c.yy << " in " << c.thisYear;
    }
}

TEST(Dates, Validity) {
    for (const char* ok : {"20040229", "20001231", "19000228"}) EXPECT_TRUE(IsValidYmd(ok)) << ok;
    // "2004031" is one digit short, and "00000101" has year zero.
    for (const char* bad : {"20030229", "19000229", "20041301", "20040100", "20040431", "2004031",
                            "2004-3-5", "", "abcdefgh", "00000101"}) {
        EXPECT_FALSE(IsValidYmd(bad)) << bad;
        EXPECT_THROW(DaySerialOf(bad), VbError) << bad;
    }
    std::string today = TodayYmd();
    EXPECT_TRUE(IsValidYmd(today)) << today;
}

TEST(Dates, MediumDateHasTheEnglishMonth) {
    EXPECT_EQ(MediumDate("20041213"), "13-Dec-04");
    EXPECT_EQ(MediumDate("20000105"), "05-Jan-00");
    EXPECT_THROW(MediumDate("20041301"), VbError);
}

}  // namespace
}  // namespace vorn
