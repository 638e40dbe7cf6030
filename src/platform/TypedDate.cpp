/*
 * Turns a day-first typed date into the stored "yyyymmdd" text. Dashes and dots become "/", the
 * three parts are checked for digits and length, and a two-digit year is widened by FullYearOf
 * against the current or given year. The result is kept only if IsValidYmd accepts it.
 */
#include "platform/TypedDate.h"

#include <cstdio>
#include <vector>

#include "platform/Dates.h"
#include "platform/Text.h"

namespace vorn {

namespace {

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

int ThisYear() {
    // The year is the first four characters of TodayYmd's "yyyymmdd" text.
    return std::stoi(TodayYmd().substr(0, 4));
}

}  // namespace

std::string TypedDateYmd(std::string_view text) {
    return TypedDateYmd(text, ThisYear());
}

std::string TypedDateYmd(std::string_view text, int thisYear) {
    std::string t = Trim(text);
    for (char& c : t)
        if (c == '-' || c == '.') c = '/';
    const std::vector<std::string> parts = Split(t, '/');
    // Exactly three parts are needed, so "9/4" and "9/4/95/1" both give "".
    if (parts.size() != 3) return {};
    const std::string &d = parts[0], &m = parts[1], &y = parts[2];
    if (!AllDigits(d) || !AllDigits(m) || !AllDigits(y) || d.size() > 2 || m.size() > 2 ||
        (y.size() != 2 && y.size() != 4))
        return {};
    int year = std::stoi(y);
    if (y.size() == 2) year = FullYearOf(year, thisYear);
    char buf[16];
    // For example, "29.9.1995" becomes "29/9/1995" and then "19950929", and "31/2/1995" is
    // formatted but refused by IsValidYmd.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, std::stoi(m), std::stoi(d));
    return IsValidYmd(buf) ? std::string(buf) : std::string();
}

}  // namespace vorn
