#pragma once
// Calendar arithmetic on the stored date form "yyyymmdd", independent of the
// locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// Day number of a date (days since 30 December 1899, the old runtime's day 0).
// Invalid text throws VbError 13; a day number beyond 32 bits throws 6.
std::int32_t DaySerial(int year, int month, int day);
std::int32_t DaySerialOf(std::string_view yyyymmdd);
// "yyyymmdd" of a day number.
std::string YmdOf(std::int32_t serial);

// Weekday from the eight digits: Sunday = 1 ... Saturday = 7.
int WeekdayOf(std::string_view yyyymmdd);

// Calendar arithmetic on numbers, inline for loops over many dates.
// Days from 1 January 1970 of a proleptic Gregorian date (month 1..12).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
// Days of a month (1 to 12) of a year.
constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
// The weekday of a real date given as numbers.
constexpr int WeekdayOf(int year, int month, int day) {
    // 1 January 1970 was a Thursday (5).
    const std::int64_t s = DaysFromCivil(year, month, day);
    return static_cast<int>(((s % 7) + 7 + 4) % 7) + 1;
}

bool IsValidYmd(std::string_view yyyymmdd);

// Today's date as "yyyymmdd" from the system clock (local time).
std::string TodayYmd();

// The English three-letter name of a month 1 to 12 ("Jan"), "???" otherwise.
std::string MonthAbbrev(int month);
// The medium date form of a stored date, day, English month and two-digit year
// joined by hyphens, whatever the locale: "20041213" gives "13-Dec-04".
// Invalid text throws VbError 13.
std::string MediumDate(std::string_view yyyymmdd);

// The full year of a typed two-digit year (0..99): up to this year's last two
// digits + 3 it is 20yy, else 19yy. Every two-digit year goes through here.
int FullYearOf(int twoDigitYear, int thisYear);
int FullYearOf(int twoDigitYear);  // against today's year

}  // namespace vorn
