/*
 * Moves a "yyyymmdd" date by a day, a week or a month, forwards or backwards, as picked by a
 * button index. Day and week steps add to a day serial. Month steps go through a count of months,
 * with the day clamped to the month's length.
 */
#include "chartwin/DateShift.h"

#include <algorithm>

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

namespace {

std::string AddMonths(std::string_view ymd, int months) {
    const int y = std::stoi(std::string(ymd.substr(0, 4)));
    const int m = std::stoi(std::string(ymd.substr(4, 2)));
    const int d = std::stoi(std::string(ymd.substr(6, 2)));
    // The year and month become one count of months, so a step can cross a year. For example,
    // 2004-12 plus 1 gives 24048 + 11 + 1 = 24060, which is year 2005, month 1.
    const int index = y * 12 + (m - 1) + months;
    const int year = index / 12, month = index % 12 + 1;
    return YmdOf(DaySerial(year, month, std::min(d, DaysInMonth(year, month))));
}

}  // namespace

std::string ShiftedDate(std::string_view text, int index) {
    const std::string ymd = Trim(text);
    if (!IsValidYmd(ymd) || index < 0 || index >= kDateShiftButtons)
        throw VbError(err::TypeMismatch);
    // Indexes 0 to 2 step forwards and 3 to 5 step backwards. `index % 3` picks day, week or
    // month, so index 4 is a week back.
    const int sign = index < 3 ? 1 : -1;
    switch (index % 3) {
        case 0:
            return YmdOf(DaySerialOf(ymd) + sign);
        case 1:
            return YmdOf(DaySerialOf(ymd) + 7 * sign);
        default:
            return AddMonths(ymd, sign);
    }
}

}  // namespace vorn
