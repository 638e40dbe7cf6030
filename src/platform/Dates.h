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

}  // namespace vorn
