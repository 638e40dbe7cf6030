#pragma once
// A fixed-point amount with 4 decimals: a 64-bit count of ten-thousandths, as
// the old runtime's money type. Every conversion into it rounds to the
// nearest ten-thousandth, a tie going to the even neighbour; a value beyond
// the range (or not finite) throws VbError 6.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

class Fixed4 {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Fixed4() = default;

    // The amount of `ticks` ten-thousandths.
    static constexpr Fixed4 FromTicks(std::int64_t ticks) {
        Fixed4 f;
        f.ticks_ = ticks;
        return f;
    }
    // The value times 10,000 (a double product) rounded, halves to even
    // (0.00025 -> 0.0002, 0.03125 -> 0.0312), as the old runtime converted.
    // A float converts through its exact double value.
    static Fixed4 FromDouble(double v);
    static Fixed4 FromFloat(float v) { return FromDouble(static_cast<double>(v)); }
    // A whole text that is a number (blanks around it allowed), as the old
    // CCur; not a number throws VbError 13.
    static Fixed4 FromText(std::string_view text);
    // The leading number of a text (Val): "1.5abc" gives 1.5, "" gives 0.
    static Fixed4 FromLeadingNumber(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    double ToDouble() const { return static_cast<double>(ticks_) / kScale; }
    // The double value as a single (prices are stored as singles).
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    // The short text form: a leading blank unless negative, no zero before
    // the point, no trailing zeros (" .9876", "-1.5", " 2", " 0").
    std::string Str() const;
    // The same without the leading blank ("0.0312" shows ".0312").
    std::string CStr() const;
    // The plain form: no leading blank, a zero before the point ("0.75",
    // "-0.5", "1.5", "0").
    std::string Plain() const;

    // Sums and differences are exact; a product is rounded to 4 decimals,
    // halves to even. Out of range throws VbError 6.
    friend Fixed4 operator+(Fixed4 a, Fixed4 b);
    friend Fixed4 operator-(Fixed4 a, Fixed4 b);
    friend Fixed4 operator*(Fixed4 a, Fixed4 b);
    Fixed4 operator-() const;

    friend constexpr bool operator==(Fixed4 a, Fixed4 b) = default;
    friend constexpr auto operator<=>(Fixed4 a, Fixed4 b) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace vorn
