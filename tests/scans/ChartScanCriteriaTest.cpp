/*
 * Checks the scan criteria helpers. CheckScanSelections checks the first-page selections against
 * the chart periods and returns the first failing message and the box to focus, or, on success,
 * filled ScanCriteria. FormatScan1Other and ApplyScan1Other write and read the stored
 * comma-separated settings, FormatPriceBox and FormatClassBox format single boxes, and
 * ParseScan1Form reads stored column widths with a default. Each case starts from default
 * selections and these periods and changes only what it names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scans/ChartScanCriteria.h"

namespace vorn {
namespace {

// All periods are nonzero, so only a case that zeroes one trips an oscillator check.
const ScanPeriods kPeriods{10, 10, 10, 10, 10, 14};

// Each case passes the message and the focus box it expects; in the stored defaults the prices are
// 0.50 and 5.00, so a lowest price of 6 is above the highest.
TEST(ChartScanCriteria, ProceedRefusesInOrder) {
    struct Case {
        const char* what;
        std::function<void(Scan1Selections&, ScanPeriods&)> change;
        std::string message;
        ScanBox focus;
    };
    const std::string range = "Invalid price range";
    // The trailing space is part of the message and is compared exactly.
    const std::string percent = "Percentage Not valid - Valid Range 1 to 200 ";
    const Case cases[] = {
        {"lowest above highest", [](auto& s, auto&) { s.minPrice = "6"; }, range,
         ScanBox::MinPrice},
        {"lowest empty", [](auto& s, auto&) { s.minPrice = " "; }, range, ScanBox::MinPrice},
        {"highest below 0", [](auto& s, auto&) { s.maxPrice = "-1"; }, range, ScanBox::MaxPrice},
        {"rise 0", [](auto& s, auto&) { s.risePct = "0"; }, percent, ScanBox::RisePct},
        {"rise 200.4", [](auto& s, auto&) { s.risePct = "200.4"; }, percent, ScanBox::RisePct},
        {"fall 0 whatever the rise holds",
         [](auto& s, auto&) {
             s.fall = true;
             s.fallPct = "0";
         },
         percent, ScanBox::FallPct},
        {"category -1",
         [](auto& s, auto&) {
             s.category = true;
             s.categoryNo = "-1";
         },
         "Category invalid", ScanBox::CategoryNo},
        {"class blank",
         [](auto& s, auto&) {
             s.indClass = true;
             s.indClassId = "  ";
         },
         "Industry Classification invalid", ScanBox::IndClassId},
        {"two periods 0: the last named",
         [](auto& s, auto& p) {
             s.stoch = s.rsi = true;
             p.StochK = p.RsiP = 0;
         },
         "Invalid R.S.I Oscillator Values. Correct the values in the CHART DEFAULTS List",
         ScanBox::None},
        {"rate of change without its period",
         [](auto& s, auto& p) {
             s.roc = true;
             p.RocP = 0;
         },
         "Invalid RATE OF CHANGE Oscillator Values. Correct the values in the CHART DEFAULTS List",
         ScanBox::None},
        {"price range off: its boxes not checked",
         [](auto& s, auto&) {
             s.priceRange = false;
             s.minPrice = "x";
             s.maxPrice = "";
         },
         "", ScanBox::None},
    };
    // SCOPED_TRACE labels any failure with the case's name.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scan1Selections s;
        ScanPeriods p = kPeriods;
        k.change(s, p);
        const ProceedCheck r = CheckScanSelections(s, p);
        EXPECT_EQ(r.message, k.message);
        EXPECT_EQ(r.focus, k.focus);
    }
}

// Letters in the lowest price and the category read as 0 and pass, although -1 is refused.
TEST(ChartScanCriteria, ProceedFillsTheCriteria) {
    Scan1Selections s;
    s.minPrice = "abc";  // letters read as 0, which is accepted
    s.maxPrice = "5";
    s.risePct = "2.5";
    s.fall = true;
    s.fallPct = "0.4";
    s.category = true;
    s.categoryNo = "letters";
    s.indClass = true;
    s.indClassId = " 210 ";
    s.stoch = s.roc = true;
    s.kinds.CutOS = true;
    ScanPeriods p = kPeriods;
    p.StochK = 0;
    // The stochastic period is zero, but the box is cleared, so it is not checked.
    s.stoch = false;
    const ProceedCheck r = CheckScanSelections(s, p);
    ASSERT_EQ(r.message, "");
    const ScanCriteria& c = r.criteria;
    EXPECT_TRUE(c.PriceRangeOn);
    EXPECT_EQ(c.MinPrice, 0);
    EXPECT_EQ(c.MaxPrice, 5);
    EXPECT_TRUE(c.RiseOn && c.FallOn);
    EXPECT_EQ(c.RisePct, 2);  // halves to even
    // A fall of 0.4 passes while 0 is refused, so the range is checked before rounding to 0.
    EXPECT_EQ(c.FallPct, 0);  // 0.4 is taken and rounds to 0
    EXPECT_TRUE(c.CategoryOn);
    EXPECT_EQ(c.CategoryNo, 0);
    EXPECT_EQ(c.IndClassId, "210");
    EXPECT_TRUE(c.RocOn && !c.StochOn);
    EXPECT_TRUE(c.Kinds.CutOS && !c.Kinds.OB);
    // A rise of exactly 200 is accepted.
    s.risePct = "200";
    EXPECT_EQ(CheckScanSelections(s, p).criteria.RisePct, 200);
}

TEST(ChartScanCriteria, StoredCriteria) {
    Scan1Selections s;
    EXPECT_EQ(FormatScan1Other(s), " 1,0.50,5.00, 1,10, 0,10, 0,0, 0,0");

    // Rise, fall and category ticked come back with their texts.
    Scan1Selections back;
    // The fields read as price range off, 1 → "1.00", 7.5 → "7.50", then the rise, fall, category
    // and warrant states, each with its value.
    ApplyScan1Other(" 0,1,7.5, 1,12, 1,15, 1,4, 1,4", back);
    EXPECT_FALSE(back.priceRange);
    EXPECT_EQ(back.minPrice, "1.00");
    EXPECT_EQ(back.maxPrice, "7.50");
    EXPECT_TRUE(back.rise && back.fall && back.category && back.skipWarrants);
    EXPECT_EQ(back.risePct, "12");
    EXPECT_EQ(back.fallPct, "15");
    EXPECT_EQ(back.categoryNo, "4");

    // Four fields: the later boxes are emptied, the later check boxes stay.
    Scan1Selections four;
    // Only four fields: the later text boxes end empty and the later check boxes stay off.
    ApplyScan1Other(" 0,5,0.125, 0", four);
    EXPECT_FALSE(four.priceRange || four.rise);
    EXPECT_EQ(four.minPrice, "5.00");
    EXPECT_EQ(four.maxPrice, "0.125");
    EXPECT_EQ(four.risePct, "");
    EXPECT_EQ(four.fallPct, "");
    EXPECT_EQ(four.categoryNo, "");
    EXPECT_FALSE(four.fall || four.category || four.skipWarrants);

    // A check-box field that is no state leaves its box; a blank value changes nothing.
    Scan1Selections odd;
    // "2" is no state, so the price range keeps its default of on, and the rise does too.
    ApplyScan1Other(" 2,1,2,x", odd);
    EXPECT_TRUE(odd.priceRange && odd.rise);
    Scan1Selections blank;
    ApplyScan1Other("  ", blank);
    EXPECT_EQ(blank, Scan1Selections());

    // A comma typed into a box splits its field.
    s.minPrice = "0,5";
    // The defaults make 11 fields, so the comma adds a 12th; 30 commas would make 31 empty fields,
    // but only 20 come back.
    EXPECT_EQ(SplitStoredValue(FormatScan1Other(s)).size(), 12u);
    EXPECT_EQ(SplitStoredValue(std::string(30, ',')).size(), 20u);
}

TEST(ChartScanCriteria, BoxFormats) {
    // Prices keep at least two decimals and keep a third if present; class numbers are rounded and
    // zero-padded to three digits, so 10.6 gives "011"; a blank class passes through, and "2a"
    // gives nullopt.
    EXPECT_EQ(FormatPriceBox("5"), "5.00");
    EXPECT_EQ(FormatPriceBox("0.125"), "0.125");
    EXPECT_EQ(FormatPriceBox("0.5"), "0.50");
    EXPECT_EQ(FormatClassBox("7"), "007");
    EXPECT_EQ(FormatClassBox("10.6"), "011");
    EXPECT_EQ(FormatClassBox(" "), " ");
    EXPECT_EQ(FormatClassBox("2a"), std::nullopt);
}

TEST(ChartScanCriteria, StoredWidths) {
    const ScanColumnWidths blank = ParseScan1Form(" ", 1200);
    for (const auto& w : blank) EXPECT_EQ(w, 1200);
    // Blank text gives 1200 in every slot; given widths that are zero, non-numeric, empty or
    // negative, and slots not given, come back as 0, and 1000.6 rounds to 1001.
    const ScanColumnWidths some = ParseScan1Form("900,0,x,1000.6,,-5", 1200);
    EXPECT_EQ(some[0], 900);
    EXPECT_FALSE(some[1] || some[2] || some[4] || some[5] || some[8]);
    EXPECT_EQ(some[3], 1001);
    EXPECT_EQ(DefaultScanColumnWidth(8000), 975);
}

}  // namespace
}  // namespace vorn
