// The kind windows' terms: the factors and descriptions of each kind, the
// result lines and the typed date.
#include <gtest/gtest.h>

#include "adjust/AdjustTerms.h"

namespace vorn {
namespace {

// Each expected factor matches the worked terms. Bonus 1:4 gives 4/5 = 0.8, and split 2:1 gives
// 1/2. Cash issue 1:4 at 1.5 with close 2 gives (4×2+1.5)/(5×2) = 0.95. Call 0.25 with close 1
// gives 1.25, and dividend 0.1 with close 2 gives 1.9/2 = 0.95.
TEST(AdjustTerms, FactorsAndDescriptions) {
    struct Case {
        std::optional<float> factor;
        float expected;
        std::string desc, expectedDesc;
    };
    auto F = [](double v) { return Fixed4::FromDouble(v); };
    for (const Case& c : {
             // Descriptions drop a leading zero, as in "ss.5:1" and "cl.25". In the third
             // cash-issue case the description is built from 0.75 while the factor uses 2, so the
             // two are checked independently.
             Case{BonusFactor(1, 4), 0.8f, RatioDesc("bi", 1, 4), "bi1:4"},
             Case{BonusFactor(1, 6), 0.857143f, RatioDesc("bi", 1, 6), "bi1:6"},
             Case{SplitFactor(2, 1), 0.5f, RatioDesc("ss", 2, 1), "ss2:1"},
             Case{SplitFactor(1, 10), 10, RatioDesc("ss", 1, 10), "ss1:10"},
             Case{SplitFactor(0.5f, 1), 2, RatioDesc("ss", 0.5f, 1), "ss.5:1"},
             Case{CashIssueFactor(1, 4, F(1.5), 2), 0.95f, CashIssueDesc(1, 4, F(1.5)), "ci1:4 @ 1.5"},
             Case{CashIssueFactor(1, 1, F(1), 3), 0.666667f, CashIssueDesc(1, 1, F(1)), "ci1:1 @ 1"},
             Case{CashIssueFactor(1, 4, F(2), 2), 1, CashIssueDesc(1, 4, F(0.75)), "ci1:4 @ 0.75"},
             Case{CallFactor(F(0.25), 1), 1.25f, AmountDesc("cl", F(0.25)), "cl.25"},
             Case{DividendFactor(F(0.1), 2), 0.95f, AmountDesc("dv", F(0.1)), "dv.1"},
             Case{DividendFactor(F(1.5), 3), 0.5f, AmountDesc("dv", F(1.5)), "dv1.5"},
         }) {
        ASSERT_TRUE(c.factor.has_value()) << c.expectedDesc;
        EXPECT_EQ(*c.factor, c.expected) << c.expectedDesc;
        EXPECT_EQ(c.desc, c.expectedDesc);
    }
    // No factor above 0: terms summing to 0, a close of 0, a dividend at or
    // above the close.
    for (const std::optional<float>& none :
         {BonusFactor(1, -1), SplitFactor(0, 1), CashIssueFactor(1, -1, F(1), 2),
          CashIssueFactor(1, 4, F(1), 0), CallFactor(F(0.25), 0), DividendFactor(F(2), 2),
          DividendFactor(F(3), 2), SplitFactor(1e-7f, 1e-15f)})
        EXPECT_FALSE(none.has_value());

    // Only four decimals are kept, so "0.03125" gives ".0312" rather than ".0313". The leading
    // zero is dropped here too.
    EXPECT_EQ(Fixed4::FromLeadingNumber("0.03125").CStr(), ".0312");
    // Each ratio number is right-aligned in a fixed width, which gives " 2: 1" and " 1: 4 @  1.5".
    EXPECT_EQ(RatioLine(2, 1), "Ratio of Bonus Issue is  2: 1");
    EXPECT_EQ(CashRatioLine(1, 4, F(1.5)), "Ratio =  1: 4 @  1.5");
    EXPECT_EQ(AdjustmentDescLine("bi1:4"), "Adjustment Desc :bi1:4");
}

// Day and month lose their leading zeros, and a four-digit year is shown with two digits. The
// separators '/' and '-' may be mixed, but there must be exactly two of them.
TEST(AdjustTerms, TypedDates) {
    struct Case {
        std::string typed;
        AdjustDateError error;
        std::string shown, ymd;
    };
    for (const Case& c : {Case{"2/10/93", AdjustDateError::None, "2/10/93", "19931002"},
                          Case{"02-10-1993", AdjustDateError::None, "2/10/93", "19931002"},
                          Case{"2/10-2027", AdjustDateError::None, "2/10/27", "20271002"},
                          Case{"2/10/30", AdjustDateError::None, "2/10/30", "19301002"},
                          Case{"2/10/29", AdjustDateError::None, "2/10/29", "20291002"},
                          Case{"2/10", AdjustDateError::Separators, "", ""},
                          Case{"2/10/93/1", AdjustDateError::Separators, "", ""},
                          Case{"", AdjustDateError::Empty, "", ""},
                          Case{"32/1/93", AdjustDateError::NotADate, "", ""}}) {
        // The current year is passed in as 2026, so the century chosen for a two-digit year does
        // not depend on the clock. With it, 29 becomes 2029 and 30 becomes 1930.
        const TypedAdjustDate d = ReadAdjustDate(c.typed, 2026);
        EXPECT_EQ(d.error, c.error) << c.typed;
        EXPECT_EQ(d.shown, c.shown) << c.typed;
        EXPECT_EQ(d.ymd, c.ymd) << c.typed;
    }
    // Each message starts with a single space, and the separator message ends with an example date
    // on its second line.
    EXPECT_EQ(AdjustDateMessage(AdjustDateError::Empty), " Date must be entered");
    EXPECT_EQ(AdjustDateMessage(AdjustDateError::Separators),
              " Use  /   or  -  to separate day/month/year\n eg.  2/10/93");
}

}  // namespace
}  // namespace vorn
