#pragma once
// Dates typed by the user, day first ("9/4/95", "29/9/1995"): day and month
// of one or two digits and a year of two or four digits, separated by "/",
// "-" or "."; a two-digit year takes its century by FullYearOf.

#include <string>
#include <string_view>

namespace vorn {

// The stored form "yyyymmdd" of a typed date; "" when the text is not a real
// day in that form.
std::string TypedDateYmd(std::string_view text);
std::string TypedDateYmd(std::string_view text, int thisYear);

}  // namespace vorn
