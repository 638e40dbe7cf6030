// Advance/decline totals and the record-type choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/ADTotals.h"
#include "datafiles/Records.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Days of (advances, declines) with a stale total and open.
std::string Series(const std::vector<std::pair<float, float>>& days, float close) {
    std::string bytes;
    int d = 1;
    for (const auto& [up, down] : days) {
        PriceRecord r;
        r.Date = "2024010" + std::to_string(d++);
        r.Open = 9;
        // High and Low hold the day's advances and declines. Close is the same stale cumulative
        // total on every record and is the value to be rewritten.
        r.High = up;
        r.Low = down;
        r.Close = close;
        r.Volume = 55;
        r.AdjFactor = 0.5f;
        r.AdjDesc = "desc          ";
        bytes += test::PriceRecordBytes(r);
    }
    return bytes;
}

// Names.dat lists three codes. XAD and NAD carry 3 in the field that AdvanceDeclineCodes selects
// on, and BHP carries 4, so BHP is never offered as a series.
struct ADTotalsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string data = "C:\\vornwin\\data\\";
    ADTotalsTest() {
        t.UseDefaultFolders();
        t.WriteFile(data + "Names.dat", test::NameRecordBytes("BHP", 4, "BHP Ltd") +
                                            test::NameRecordBytes("XAD", 3, "Advance Decline") +
                                            test::NameRecordBytes("NAD", 3, "Empty Series"));
    }
};

TEST_F(ADTotalsTest, BaseAndTotalsFromTheFirstRecord) {
    const std::string stale = Series({{120, 80}, {90, 110}, {100, 100}}, 1040);
    t.WriteFile(data + "XAD.WDT", stale);
    // Codes come back padded with spaces to six characters, in the order they appear in Names.dat.
    EXPECT_EQ(AdvanceDeclineCodes(ctx), (std::vector<std::string>{"XAD   ", "NAD   "}));

    const ADChoice c = ShowBase(ctx, "XAD   ");
    EXPECT_EQ(c.name, "Advance Decline");
    EXPECT_EQ(c.file, "XAD.WDT");
    // The base is worked back from the first record: its Close of 1040, less its advances minus
    // declines (120 − 80 = 40), gives 1000.
    EXPECT_EQ(c.base, "1000");

    // With base 500 the totals run 500 + 40 = 540, then 540 − 20 = 520, then 520 + 0 = 520. The
    // last total is returned and reported in the message.
    EXPECT_EQ(CheckTotals(ctx, c.file, BaseValue("500")), 520);
    EXPECT_EQ(t.messages.Texts().back(), "XAD.WDT Checked \nCumulative Total at end is  520");
    EXPECT_EQ(t.messages.shown.back().title, "Advance/Decline");
    const std::string bytes = t.ReadFile(data + "XAD.WDT");
    ASSERT_EQ(bytes.size(), stale.size());
    const float closes[] = {540, 520, 520};
    for (int n = 0; n < 3; ++n) {
        PriceRecord r, old;
        DecodePriceRecord(bytes.data() + n * kPriceRecordLength, r);
        DecodePriceRecord(stale.data() + n * kPriceRecordLength, old);
        EXPECT_EQ(r.Close, closes[n]);
        EXPECT_EQ(r.Open, 0.0f);
        // everything else as stored
        EXPECT_EQ(bytes.substr(n * 50 + 24, 26), stale.substr(n * 50 + 24, 26));
        EXPECT_EQ(bytes.substr(n * 50, 8), stale.substr(n * 50, 8));
        EXPECT_EQ(r.High, old.High);
    }
    // Reading the base back gives 540 − 40 = 500, and an unpadded code is accepted as well.
    EXPECT_EQ(ShowBase(ctx, "XAD").base, "500");
    // The busy indicator must be switched off again once the check ends.
    EXPECT_FALSE(t.busy.busy);

    // No records: reported, nothing written.
    t.WriteFile(data + "NAD.WDT", "");
    // An empty series yields no base and shows a message naming the file.
    EXPECT_FALSE(ShowBase(ctx, "NAD").base);
    EXPECT_EQ(t.messages.Texts().back(), "There are no records for NAD.WDT");
    EXPECT_FALSE(CheckTotals(ctx, "NAD.WDT", 5));
    EXPECT_EQ(t.ReadFile(data + "NAD.WDT"), "");
    // BHP is not an advance/decline code, so no file is chosen and no base is returned.
    EXPECT_FALSE(ShowBase(ctx, "BHP").base);  // not a series: no file chosen
}

TEST_F(ADTotalsTest, BaseBoxRulesAndRecordTypes) {
    struct Case {
        const char* text;
        std::int32_t base;
    };
    // BaseValue rounds halves to even (10.5 gives 10, 11.5 gives 12), trims spaces, reads the
    // leading digits of "7abc", and gives 0 for empty text.
    for (const Case& c :
         {Case{"10.5", 10}, Case{"11.5", 12}, Case{" -3 ", -3}, Case{"", 0}, Case{"7abc", 7}})
        EXPECT_EQ(BaseValue(c.text), c.base) << c.text;

    std::string box = "  ";
    // A blank box becomes "0" on entry.
    EXPECT_TRUE(BaseEntered(ctx, box));
    EXPECT_EQ(box, "0");
    box = "x1";
    // Leaving the box with "x1" fails; between them the two calls show two messages, the last one
    // titled Base Value.
    EXPECT_FALSE(BaseLeft(ctx, box));
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{" Data must be numeric ", "Base Value must be numeric"}));
    EXPECT_EQ(t.messages.shown.back().title, "Base Value");

    t.WriteFile(data + "Names.dat", test::NameRecordBytes("BHP", 4, "BHP Ltd"));
    // Once Names.dat holds no advance/decline codes, the list comes back empty.
    EXPECT_TRUE(AdvanceDeclineCodes(ctx).empty());

    // At least one record type must be ticked. A valid choice is copied into CheckRecTypes.
    EXPECT_FALSE(ProceedRecordTypes(ctx, {false, false, false, false}));
    EXPECT_EQ(t.messages.Texts().back(), "No Record Types selected");
    EXPECT_EQ(t.messages.shown.back().title, "Record Types");
    EXPECT_TRUE(ProceedRecordTypes(ctx, {false, true, false, true}));
    EXPECT_EQ(ctx.data.CheckRecTypes, (std::array<bool, 4>{false, true, false, true}));
}

}  // namespace
}  // namespace vorn
