#pragma once
// The date-shift buttons of the date-limit frame: the limit moved by a day,
// a week or a month, forwards (buttons 0 to 2) or backwards (3 to 5).

#include <string>
#include <string_view>

namespace vorn {

inline constexpr int kDateShiftButtons = 6;

// The stored date "yyyymmdd" moved as button `index` moves it. A month step
// keeps the day where the month has it, else takes the month's last day
// (31/01/2004 plus a month is 29/02/2004). Invalid text throws VbError 13.
std::string ShiftedDate(std::string_view ymd, int index);

}  // namespace vorn
