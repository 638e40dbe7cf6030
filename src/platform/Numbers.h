#pragma once
// Numbers as the old runtime converted and showed them. Settings, files and
// fields always use "." as the decimal point, whatever the locale.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The conversions below run once per bar in the indicators, so they are
// defined here, where the compiler can inline them.

// Rounds to the nearest whole value, halves to even (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double v) {
    // Below 2^52, adding 2^52 and taking it away again rounds to a whole
    // number in the default rounding mode (to nearest, halves to even),
    // without the branches that random data mispredicts. From 2^52 on every
    // double is whole.
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < kTwo52)) return v;
    return std::copysign((a + kTwo52) - kTwo52, v);
}
// Rounds halves away from zero (used by pattern formatting).
double RoundHalfAway(double v);

// Throws VbError 6 (a conversion out of range).
[[noreturn]] void ThrowOverflow();

// Whole-number conversions with halves to even; out of range throws VbError 6.
inline std::int16_t CInt(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) ThrowOverflow();
    return static_cast<std::int16_t>(r);
}
inline std::int32_t CLng(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) ThrowOverflow();
    return static_cast<std::int32_t>(r);
}
// Rounded down (the old Int): the largest whole value not above v.
inline double Int(double v) {
    // Below 2^52 through a whole-number conversion (exact there); a value
    // already whole is given back as it is, so -0 stays -0.
    constexpr double kTwo52 = 4503599627370496.0;
    if (!(std::fabs(v) < kTwo52)) return std::floor(v);
    const double t = static_cast<double>(static_cast<std::int64_t>(v));
    return t == v ? v : t > v ? t - 1 : t;
}
// Towards zero (the old Fix).
double Fix(double v);

// The leading number of a text: blanks, tabs and line feeds are ignored
// wherever they stand ("1 2" gives 12), then an optional sign, digits and one
// decimal point (and an exponent "E" or "D"); "12abc" gives 12, "unknown"
// gives 0, "&H" forms are not read. A number too large for a double throws
// VbError 6, as the old Val did.
double Val(std::string_view text);

// True when the whole text (blanks around it allowed) is a number, as the
// old IsNumeric; empty text is not.
bool IsNumeric(std::string_view text);

// Conversion of a text to a number as the old CSng / CDbl: blanks around it
// allowed; not a number throws VbError 13; out of range throws 6.
float CSng(std::string_view text);
// A double stored as a single: beyond the single range throws VbError 6.
float CSng(double v);
double CDbl(std::string_view text);

// The flag conversion of a text ("True"/"False" regardless of case, or a
// number: non-zero is True); anything else throws VbError 13.
bool CBool(std::string_view text);

// The conversions above where a text or value that does not convert is of
// no account to the caller (a stored value that leaves its field as it was):
// nothing in place of the error.
std::optional<double> TryVal(std::string_view text);
std::optional<double> TryCDbl(std::string_view text);
std::optional<bool> TryCBool(std::string_view text);
inline std::optional<std::int16_t> TryCInt(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(r);
}
inline std::optional<std::int32_t> TryCLng(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// General numeric text form (the old Str$): at most 7 significant digits for
// a single, 15 for a double; no trailing zeros; no zero before the point of a
// value below 1 (".5", "-.5"); a leading blank when not negative; the
// exponent form ("1E+07") only where the digits would not fit.
std::string Str(float v);
std::string StrDouble(double v);
// The same without the leading blank (the old CStr / implicit conversion).
std::string CStr(float v);
std::string CStrDouble(double v);
std::string CStr(std::int32_t v);

// Formats a number to a display pattern ("####.00", "###.00#", "000", "0.00#"):
// "#" a digit shown only when significant, "0" a digit always shown, "." the
// point; rounding to the last placeholder, halves away from zero. A trailing
// "#" after the point shows its digit only when it is not zero. A "," between
// integer placeholders groups thousands ("#,###"); each "%" multiplies by 100
// ("0.00 %"). Literal characters are copied. A value that is exactly a single
// rounds as the single's 7-significant-digit text (2.675 as a single gives
// "2.68" with "0.00", 1.19499993 "1.20" with "###.00"); a result of nothing but
// zeros shows no minus sign.
std::string FormatNumber(double v, std::string_view pattern);

}  // namespace vorn
