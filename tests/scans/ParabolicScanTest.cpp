#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "scans/ChartScanRun.h"
#include "scans/ParabolicScan.h"
#include "scans/ScanMarket.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(ParabolicScan, Checks) {
    struct Case {
        const char* what;
        std::function<void(Scan3Selections&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"category 99", [](auto& s) { s.category = true, s.categoryNo = "99"; }, ""},
        {"category 100", [](auto& s) { s.category = true, s.categoryNo = "100"; },
         "Invalid Category"},
        {"category -1", [](auto& s) { s.category = true, s.categoryNo = "-1"; },
         "Invalid Category"},
        {"category empty", [](auto& s) { s.category = true; }, "Invalid Category"},
        {"highest 0", [](auto& s) { s.priceRange = true, s.maxPrice = "0"; },
         "Price values invalid"},
        {"class letters", [](auto& s) { s.indClass = true, s.indClassId = "ab"; },
         "Industry Class invalid"},
        {"no direction", [](auto& s) { s.up = s.down = false; },
         "Either Look for break UP  or Look for break DOWN need to be selected"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scan3Selections s;
        s.up = true;
        k.change(s);
        EXPECT_EQ(CheckScan3Selections(s).message, k.message);
    }
    Scan3Selections s;
    s.priceRange = s.up = s.down = s.indClass = true;
    s.minPrice = "0";
    s.indClassId = "10";
    const Scan3Criteria c = CheckScan3Selections(s).criteria;
    EXPECT_EQ(c.MinPrice, 0.005f);
    EXPECT_EQ(c.ClassId, "010");
    EXPECT_EQ(c.Direction, BreakDirection::Both);

    EXPECT_EQ(FormatScan3Other(Scan3Selections()), " 0,0.005,1.00, 0,, 0,, 0, 0, 0");
    Scan3Selections back;
    ApplyScan3Other(" 1,2,0.125, 0,5, 0,012, 1, 1", back);
    EXPECT_TRUE(back.priceRange && back.up && back.down);
    EXPECT_EQ(back.minPrice, "2.00");
    EXPECT_EQ(back.maxPrice, "0.125");
    EXPECT_EQ(back.indClassId, "012");  // kept with its box unticked
    EXPECT_FALSE(back.indClass || back.skipWarrants);

    EXPECT_TRUE(PassesClassFilter("015", "010"));
    EXPECT_FALSE(PassesClassFilter("01 ", "010"));
    EXPECT_FALSE(PassesClassFilter("015", "012"));
}

TEST(ParabolicScan, AccelerationFactor) {
    float f = 0;
    std::vector<float> steps;
    for (int k = 0; k < 11; ++k) steps.push_back(f = NextAccelFactor(f));
    EXPECT_EQ(steps[0], 0.02f);
    EXPECT_EQ(steps[8], 0.17999999f);
    EXPECT_EQ(steps[9], 0.19999999f);
    EXPECT_EQ(steps[10], 0.19999999f);
}

std::string Records(const std::vector<std::pair<float, float>>& highLow) {
    std::string bytes;
    for (size_t i = 0; i < highLow.size(); ++i)
        bytes += test::PriceDay(test::ScanDay(int(i)), highLow[i].second, highLow[i].first,
                                highLow[i].second, highLow[i].first);
    return bytes;
}

TEST(ParabolicScan, LettersAndBreaks) {
    // Four rising records fix the up trend on record 4; records 2 to 4 are
    // the last three and all continue it.
    const auto rising = ParabolicLetters(Records({{2, 1}, {3, 2}, {4, 3}, {5, 4}}), 4);
    ASSERT_TRUE(rising);
    EXPECT_EQ(*rising, (std::array<char, 3>{'U', 'U', 'U'}));
    // The same high and low throughout fixes no trend.
    EXPECT_FALSE(ParabolicLetters(Records(std::vector<std::pair<float, float>>(8, {2, 1})), 8));
    // Rising, then a fall below the stop on the last record.
    const auto broken =
        ParabolicLetters(Records({{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {2, 1}}), 7);
    ASSERT_TRUE(broken);
    EXPECT_EQ(*broken, (std::array<char, 3>{'U', 'U', 'D'}));

    struct Case {
        std::array<char, 3> letters;
        BreakDirection direction;
        std::string expected;
    };
    const Case cases[] = {
        {{'U', 'U', 'U'}, BreakDirection::Both, ""},
        {{'U', 'U', 'D'}, BreakDirection::Down, "DOWN"},
        {{'U', 'U', 'D'}, BreakDirection::Up, ""},
        {{'D', 'U', 'U'}, BreakDirection::Up, "UP"},
        {{'U', 'D', 'U'}, BreakDirection::Both, "UP"},
        {{'U', 'D', ' '}, BreakDirection::Both, ""},  // a record that stored no letter
    };
    for (const Case& k : cases)
        EXPECT_EQ(BreakOf(k.letters, k.direction), k.expected)
            << std::string(k.letters.begin(), k.letters.end());
}

TEST(ParabolicScan, RunAndPrint) {
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::ScanMarket market(tc);
    market.Add("FLAT", std::vector<float>(10, 1));
    tc.WriteFile(ChartListPath(ctx, kScanListIndex), test::ChartListBytes({{9, "OLD"}}));
    Scan3Criteria c;
    c.Direction = BreakDirection::Both;
    const ParabolicOutcome none = RunParabolicScan(ctx, c);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(tc.ReadFile(ChartListPath(ctx, kScanListIndex)), "");
    EXPECT_EQ(ListScanEndMessage(none, ParabolicScanLook()),
              "No records for the criteria selected were found");

    // Five hits print on three lines, two a line.
    ctx.chartsettings.CFont = "Arial";
    test::RecordingPicture p;
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) lines.push_back("C" + std::to_string(i) + "    \t1.00\tUP");
    PrintScanList(ctx, p, ParabolicScanLook().print, lines);
    std::vector<double> ys;
    for (const auto& call : p.Calls("Print"))
        if (call.text.size() == 2 && call.text[0] == 'C') ys.push_back(call.y1);
    ASSERT_EQ(ys.size(), 5u);
    EXPECT_EQ(ys[0], ys[1]);
    EXPECT_EQ(ys[2], ys[3]);
    EXPECT_LT(ys[1], ys[2]);
    EXPECT_LT(ys[3], ys[4]);
    EXPECT_EQ(p.Texts().at(0), "CHART SCAN 3 DATA      Page   1");
}

}  // namespace
}  // namespace vorn
