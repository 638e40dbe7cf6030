#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Context.h"
#include "datafiles/Records.h"
#include "scans/ChartScanRun.h"
#include "scans/ScanMarket.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::ScanDay;

class ChartScanRunTest : public ::testing::Test {
protected:
    ChartScanRunTest() {
        criteria.RiseOn = true;
        criteria.RisePct = 10;
    }

    void Add(const std::string& code, const std::vector<float>& closes, int recType = 4,
             const std::string& cls = "   ", int category = 0) {
        market.Add(code, closes, recType, cls, category);
    }

    std::vector<std::string> HitCodes() {
        std::vector<std::string> codes;
        for (const ScanHit& h : RunChartScan(ctx, criteria, periods).hits) codes.push_back(h.code);
        return codes;
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::ScanMarket market{tc};
    ScanCriteria criteria;
    ScanPeriods periods{10, 10, 10, 10, 10, 14};
};

TEST_F(ChartScanRunTest, Filters) {
    const std::vector<float> rise{1, 1, 1.2f};
    Add("A210", rise, 4, "210", 7);
    Add("A215", rise, 4, "215");
    Add("A21", rise, 4, "21 ");
    Add("ABLANK", rise);
    Add("ADV", rise, 3);
    Add("T1", rise, 1);
    Add("T2", rise, 2);
    Add("T5", rise, 5);
    Add("ONE", {1});
    Add("TWO", {1, 1.5f});  // scanned, but two records give no percentage
    Add("MISS", {});
    Add("LOW", {0.4f, 0.4f, 0.5f});
    Add("HIGH", {4, 4, 5});
    Add("OVER", {4, 4, 5.01f});

    struct Case {
        const char* what;
        std::function<void(ScanCriteria&)> change;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"no filter",
         [](ScanCriteria&) {},
         {"A210", "A215", "A21", "ABLANK", "T1", "T2", "T5", "LOW", "HIGH", "OVER"}},
        {"class family 210",
         [](ScanCriteria& c) {
             c.IndClassOn = true;
             c.IndClassId = "210";
         },
         {"A210", "A215"}},
        {"class 215",
         [](ScanCriteria& c) {
             c.IndClassOn = true;
             c.IndClassId = "215";
         },
         {"A215"}},
        {"category 7",
         [](ScanCriteria& c) {
             c.CategoryOn = true;
             c.CategoryNo = 7;
         },
         {"A210"}},
        {"warrants skipped",
         [](ScanCriteria& c) { c.SkipWarrants = true; },
         {"A210", "A215", "A21", "T1", "T2", "T5", "LOW", "HIGH", "OVER"}},
        {"bounds inclusive",
         [](ScanCriteria& c) {
             c.PriceRangeOn = true;
             c.MinPrice = 0.5f;
             c.MaxPrice = 5;
         },
         {"A210", "A215", "A21", "ABLANK", "T1", "T2", "T5", "LOW", "HIGH"}},
        {"filters only", [](ScanCriteria& c) { c.RiseOn = false; }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        criteria = ScanCriteria();
        criteria.RiseOn = true;
        criteria.RisePct = 10;
        k.change(criteria);
        EXPECT_EQ(HitCodes(), k.hits);
    }
    // A missing price file is passed over, not created.
    EXPECT_FALSE(tc.Exists(ctx.shell.ChtData + "MISS.WDT"));
}

TEST_F(ChartScanRunTest, PercentMove) {
    struct Case {
        std::int32_t count;
        float previous, last;
        bool rise, fall;
        std::int32_t percent;
    };
    const Case cases[] = {
        {3, 1.00f, 1.10f, true, false, 10},   // the threshold equals the close
        {3, 1.00f, 1.09f, true, false, 0},    //
        {3, 1.00f, 0.90f, false, true, -10},  //
        {3, 1.00f, 0.90f, true, false, 0},    // a fall is not measured by the rise
        {3, 1.00f, 1.00f, true, true, 0},     // unchanged never passes
        {2, 1.00f, 1.50f, true, true, 0},     // two records: no result
        {3, 0.00f, 1.50f, true, true, 0},     // a zero close: no result
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.previous << " to " << k.last);
        ScanCriteria c;
        c.RiseOn = k.rise;
        c.FallOn = k.fall;
        c.RisePct = c.FallPct = 10;
        EXPECT_EQ(TestPercentMove(k.count, k.previous, k.last, c), k.percent);
    }
}

TEST_F(ChartScanRunTest, RowsAndMessages) {
    ScanHit hit;
    hit.code = "BHP";
    hit.lastClose = 0.5f;
    hit.percent = -15;
    hit.oscSignals[kRsi] = ScanSignal::OB;
    hit.recNo = 7;
    const auto t = ScanRowTexts(hit);
    EXPECT_EQ(t[1], ".50");
    EXPECT_EQ(t[2], "-15");
    EXPECT_EQ(t[7], "OB");
    EXPECT_EQ(t[8], " 7");
    EXPECT_EQ(LastCloseText(0), " 0");
    EXPECT_EQ(LastCloseText(1234.5f), "1234.50");
    EXPECT_EQ(ScanDateText("20040305"), "05/3/2004");
    EXPECT_EQ(ScanDateText("20041128"), "28/11/2004");

    ScanCriteria c;
    ScanOutcome none;
    EXPECT_EQ(ScanEndMessage(c, none), "There were no Buy/Sell Indications ");
    c.RiseOn = true;
    c.RisePct = 10;
    EXPECT_EQ(ScanEndMessage(c, none), "There were no rises of  10%\n or Buy/Sell Indications ");
    c.FallOn = true;
    c.FallPct = 5;
    EXPECT_EQ(ScanEndMessage(c, none),
              "There were no rises of  10% or falls of  5%\n or Buy/Sell Indications ");
    c.RiseOn = false;
    EXPECT_EQ(ScanEndMessage(c, none), "There were no falls of  5%\n or Buy/Sell Indications ");
    ScanOutcome some;
    some.hits.push_back(hit);
    EXPECT_EQ(ScanEndMessage(c, some),
              "The codes have been stored in list Chart Scan Results List\n This list can be "
              "selected to view charts from the\n Chart Selection form.");
}

TEST_F(ChartScanRunTest, OscillatorsOnTheScansOwnBars) {
    Add("UP", test::ScanMarket::Rising(40, 1, 0.01f));
    Add("FLAT", std::vector<float>(40, 2));
    ctx.data.NameCount = 99;  // the shared records and counts stay as they are
    ctx.data.PriceCount = 98;
    criteria.RiseOn = false;
    criteria.RsiOn = true;
    criteria.Kinds.OB = true;

    const ScanOutcome out = RunChartScan(ctx, criteria, periods);
    ASSERT_EQ(out.hits.size(), 1u);
    EXPECT_EQ(out.hits[0].code, "UP");
    EXPECT_EQ(out.hits[0].oscSignals[kRsi], ScanSignal::OB);
    EXPECT_EQ(out.hits[0].recNo, 1);
    EXPECT_EQ(out.hitDate, ScanDay(39));
    EXPECT_EQ(ctx.chart.Series, BarSeries());
    EXPECT_EQ(ctx.data.NameCount, 99);
    EXPECT_EQ(ctx.data.PriceCount, 98);
    EXPECT_FALSE(tc.taskBox.shown);
    EXPECT_FALSE(tc.busy.busy);
}

TEST_F(ChartScanRunTest, CancelKeepsTheHitsSoFar) {
    for (const char* code : {"A", "B", "C"}) Add(code, {1, 1, 2});
    tc.host.onDoEvents = [this] {
        if (tc.taskBox.value == 2) ctx.shell.CancelRequested = true;
    };
    const ScanOutcome out = RunChartScan(ctx, criteria, periods);
    ASSERT_EQ(out.hits.size(), 2u);
    EXPECT_TRUE(out.cancelled);
    EXPECT_EQ(ScanEndMessage(criteria, out).rfind("The scan was cancelled after 2 of 3", 0), 0u);
}

TEST_F(ChartScanRunTest, AnUnreadablePriceFileIsNamedAndPassedOver) {
    Add("BIG", {1, 1, 2});
    Add("OK", {1, 1, 2});
    // More records than a 16-bit count holds.
    tc.WriteFile(ctx.shell.ChtData + "BIG.WDT", std::string(32768 * kPriceRecordLength, '\0'));
    const ScanOutcome out = RunChartScan(ctx, criteria, periods);
    ASSERT_EQ(out.hits.size(), 1u);
    EXPECT_EQ(out.hits[0].code, "OK");
    EXPECT_EQ(out.unreadable, std::vector<std::string>{"BIG.WDT"});
    EXPECT_NE(ScanEndMessage(criteria, out).find("BIG.WDT"), std::string::npos);
}

}  // namespace
}  // namespace vorn
