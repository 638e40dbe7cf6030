#include "platform/Dates.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

namespace {

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// 30 December 1899, day 0 of the old runtime.
const std::int64_t kDayZero = DaysFromCivil(1899, 12, 30);

// Year, month and day of eight digits; false when the text is not a real date
// of the years 100 to 9999 (the old runtime's date range).
bool ParseYmd(std::string_view text, int& y, int& m, int& d) {
    // Blanks around the digits are allowed; the usual stored form has none,
    // and is read without copying (the bar series reads thousands of dates).
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() != 8) return false;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v[i] = text[i] - '0';
    }
    y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    m = v[4] * 10 + v[5];
    d = v[6] * 10 + v[7];
    return y >= 100 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

}  // namespace

std::int32_t DaySerial(int year, int month, int day) {
    // Months and days outside their range carry over as the old DateSerial
    // did: month 13 is January of the next year, day 0 the last of the month before.
    // Computed in 64 bits, so that no year, month or day can overflow on the
    // way; a result beyond the day numbers is refused.
    const std::int64_t months = std::int64_t{month} - 1;
    std::int64_t y = std::int64_t{year} + months / 12;
    int m = static_cast<int>(months % 12);
    if (m < 0) {
        m += 12;
        --y;
    }
    std::int64_t days = DaysFromCivil(y, m + 1, 1) + (std::int64_t{day} - 1) - kDayZero;
    if (days < INT32_MIN || days > INT32_MAX) throw VbError(err::Overflow);
    return static_cast<std::int32_t>(days);
}

std::int32_t DaySerialOf(std::string_view yyyymmdd) {
    int y, m, d;
    if (!ParseYmd(yyyymmdd, y, m, d)) throw VbError(err::TypeMismatch);
    return DaySerial(y, m, d);
}

std::string YmdOf(std::int32_t serial) {
    std::int64_t y;
    int m, d;
    CivilFromDays(serial + kDayZero, y, m, d);
    if (y < 100 || y > 9999) throw VbError(err::Overflow);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", static_cast<int>(y), m, d);
    return buf;
}

int WeekdayOf(std::string_view yyyymmdd) {
    int y, m, d;
    if (!ParseYmd(yyyymmdd, y, m, d)) throw VbError(err::TypeMismatch);
    return WeekdayOf(y, m, d);
}

bool IsValidYmd(std::string_view yyyymmdd) {
    int y, m, d;
    return ParseYmd(yyyymmdd, y, m, d);
}

std::string TodayYmd() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buf;
}

std::string MonthAbbrev(int month) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "???";
}

std::string MediumDate(std::string_view yyyymmdd) {
    int y, m, d;
    if (!ParseYmd(yyyymmdd, y, m, d)) throw VbError(err::TypeMismatch);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%s-%02d", d, MonthAbbrev(m).c_str(), y % 100);
    return buf;
}

int FullYearOf(int twoDigitYear, int thisYear) {
    return twoDigitYear <= thisYear % 100 + 3 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

int FullYearOf(int twoDigitYear) {
    return FullYearOf(twoDigitYear, std::stoi(TodayYmd().substr(0, 4)));
}

}  // namespace vorn
