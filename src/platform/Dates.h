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
