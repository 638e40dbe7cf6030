#include "platform/Fixed4.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

// 2^63 as a double: the first value a 64-bit count cannot hold.
constexpr double kTwo63 = 9223372036854775808.0;

Fixed4 FromWide(__int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw VbError(err::Overflow);
    return Fixed4::FromTicks(static_cast<std::int64_t>(ticks));
}

// The quotient n / d rounded to the nearest whole number, halves to even
// (d > 0).
__int128 DivideHalfEven(__int128 n, __int128 d) {
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0) {
        r += d;
        --q;  // floor division: 0 <= r < d
    }
    __int128 twice = 2 * r;
    if (twice > d || (twice == d && (q & 1) != 0)) ++q;
    return q;
}

}  // namespace

Fixed4 Fixed4::FromDouble(double v) {
    if (!std::isfinite(v)) throw VbError(err::Overflow);
    double t = RoundHalfEven(v * static_cast<double>(kScale));
    if (!(t >= -kTwo63 && t < kTwo63)) throw VbError(err::Overflow);
    return FromTicks(static_cast<std::int64_t>(t));
}

Fixed4 Fixed4::FromText(std::string_view text) {
    return FromDouble(CDbl(text));
}

Fixed4 Fixed4::FromLeadingNumber(std::string_view text) {
    return FromDouble(Val(text));
}

namespace {

// The digits of |ticks| as "whole.fraction" with up to 4 decimals and no
// trailing zeros; `zeroBeforePoint` keeps the "0" of a value below 1.
std::string Digits(std::int64_t ticks, bool zeroBeforePoint) {
    unsigned __int128 mag = ticks < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(ticks))
                                      : static_cast<unsigned __int128>(ticks);
    auto whole = static_cast<std::uint64_t>(mag / Fixed4::kScale);
    auto frac = static_cast<unsigned>(mag % Fixed4::kScale);
    std::string out = ticks < 0 ? "-" : "";
    if (whole != 0 || frac == 0 || zeroBeforePoint) out += std::to_string(whole);
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    return out;
}

}  // namespace

std::string Fixed4::CStr() const {
    return Digits(ticks_, false);
}

std::string Fixed4::Plain() const {
    return Digits(ticks_, true);
}

std::string Fixed4::Str() const {
    return ticks_ < 0 ? CStr() : " " + CStr();
}

Fixed4 operator+(Fixed4 a, Fixed4 b) {
    return FromWide(static_cast<__int128>(a.ticks_) + b.ticks_);
}

Fixed4 operator-(Fixed4 a, Fixed4 b) {
    return FromWide(static_cast<__int128>(a.ticks_) - b.ticks_);
}

Fixed4 operator*(Fixed4 a, Fixed4 b) {
    return FromWide(DivideHalfEven(static_cast<__int128>(a.ticks_) * b.ticks_, Fixed4::kScale));
}

Fixed4 Fixed4::operator-() const {
    return FromWide(-static_cast<__int128>(ticks_));
}

}  // namespace vorn
