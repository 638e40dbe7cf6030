/*
 * Checks Fixed4, a signed 64-bit count of ten-thousandths where 1.5 is 15000 ticks. The checks
 * cover conversion from double, float and text, the three text forms, exact arithmetic and
 * overflow. Ties at the fourth decimal go to the even tick. Values out of the tick range, NaN and
 * infinity are expected to raise err::Overflow, read through test::ErrorOf.
 */
#include <gtest/gtest.h>

#include "support/Errors.h"

#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/Fixed4.h"

namespace vorn {
namespace {

using test::ErrorOf;

// Binary-exact inputs show the tie rule plainly: 0.03125 is 312.5 ticks and goes to 312, while
// 0.09375 is 937.5 and goes to 938. Str puts a blank before non-negative values and drops the zero
// before the point; Plain keeps that zero.
TEST(Fixed4, ConversionsRoundToTenThousandthsHalvesToEven) {
    struct Case {
        double v;
        std::int64_t ticks;
        const char* str;
        const char* plain;
    };
    for (const Case& c : {Case{0, 0, " 0", "0"}, Case{1.5, 15000, " 1.5", "1.5"},
                          Case{0.03125, 312, " .0312", "0.0312"}, Case{0.09375, 938, " .0938", "0.0938"},
                          Case{0.00005, 0, " 0", "0"}, Case{0.00025, 2, " .0002", "0.0002"},
                          Case{-0.00025, -2, "-.0002", "-0.0002"}, Case{-2.5, -25000, "-2.5", "-2.5"},
                          Case{2, 20000, " 2", "2"}, Case{0.666666, 6667, " .6667", "0.6667"},
                          Case{12345678.9, 123456789000, " 12345678.9", "12345678.9"},
                          Case{0.75, 7500, " .75", "0.75"}}) {
        Fixed4 f = Fixed4::FromDouble(c.v);
        EXPECT_EQ(f.Ticks(), c.ticks) << c.v;
        EXPECT_EQ(f.Str(), c.str) << c.v;
        // CStr is Str without its leading blank, so a minus sign stays.
        EXPECT_EQ(f.CStr(), std::string(c.str).substr(c.str[0] == ' ' ? 1 : 0)) << c.v;
        EXPECT_EQ(f.Plain(), c.plain) << c.v;
    }
    // A single converts through its exact value: 0.9876f is a little above.
    EXPECT_EQ(Fixed4::FromFloat(0.9876f).Ticks(), 9876);
    EXPECT_EQ(Fixed4::FromFloat(0.8f * 1.2345f).ToFloat(), 0.9876f);
    EXPECT_EQ(Fixed4::FromTicks(9876).ToDouble(), 0.9876);
}

TEST(Fixed4, TextsReadWholeOrLeadingNumber) {
    EXPECT_EQ(Fixed4::FromText(" 1.25 ").Ticks(), 12500);
    // The whole text, blanks aside, must be a number, so trailing characters or empty text raise
    // TypeMismatch. FromLeadingNumber takes whatever number leads and gives 0 when none does.
    EXPECT_EQ(ErrorOf([] { Fixed4::FromText("1.25x"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { Fixed4::FromText(""); }), err::TypeMismatch);
    EXPECT_EQ(Fixed4::FromLeadingNumber(".25 @").Ticks(), 2500);
    EXPECT_EQ(Fixed4::FromLeadingNumber("abc").Ticks(), 0);
}

TEST(Fixed4, ArithmeticIsExactOrRoundsHalvesToEven) {
    auto F = [](double v) { return Fixed4::FromDouble(v); };
    EXPECT_EQ(F(1) + F(3), F(4));
    EXPECT_EQ(F(0.1) + F(0.2), F(0.3));  // no binary drift
    EXPECT_EQ(F(1) - F(1.25), F(-0.25));
    EXPECT_EQ(-F(0.5), F(-0.5));
    // Tick products are scaled back by 10000: 8000 x 12500 is 100000000, which gives exactly 10000
    // ticks.
    EXPECT_EQ((F(0.8) * F(1.25)).Ticks(), 10000);
    // 0.0005 x 0.5 = 0.00025 -> 0.0002; 0.0015 x 0.5 = 0.00075 -> 0.0008.
    EXPECT_EQ((F(0.0005) * F(0.5)).Ticks(), 2);
    EXPECT_EQ((F(0.0015) * F(0.5)).Ticks(), 8);
    EXPECT_EQ((F(-0.0005) * F(0.5)).Ticks(), -2);
    EXPECT_LT(F(0.9999), F(1));
}

TEST(Fixed4, BeyondTheRangeOverflows) {
    // The largest tick count, 9223372036854775807, shows as 922337203685477.5807, so the range
    // ends just past 9.2e14 on either side.
    const Fixed4 max = Fixed4::FromTicks(std::numeric_limits<std::int64_t>::max());
    const Fixed4 min = Fixed4::FromTicks(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(max.CStr(), "922337203685477.5807");
    EXPECT_EQ(min.CStr(), "-922337203685477.5808");
    // 1e15 and 1e8 x 1e8 = 1e16 lie outside the range, and the lowest tick count has no positive
    // counterpart, so each call must raise Overflow.
    for (auto call : std::initializer_list<void (*)()>{
             [] { Fixed4::FromDouble(1e15); }, [] { Fixed4::FromDouble(-1e15); },
             [] { Fixed4::FromDouble(std::nan("")); },
             [] { Fixed4::FromDouble(std::numeric_limits<double>::infinity()); },
             [] { (void)(Fixed4::FromTicks(INT64_MAX) + Fixed4::FromTicks(1)); },
             [] { (void)-Fixed4::FromTicks(INT64_MIN); },
             [] { (void)(Fixed4::FromDouble(1e8) * Fixed4::FromDouble(1e8)); }})
        EXPECT_EQ(ErrorOf(call), err::Overflow);
}

}  // namespace
}  // namespace vorn
