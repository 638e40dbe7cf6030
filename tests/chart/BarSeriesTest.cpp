#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "chart/ChartScale.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/RecordFile.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// One price record: date, open, high, low, close, volume, adjustment factor.
struct Rec {
    std::string date;
    float open = 0, high = 0, low = 0, close = 0;
    std::int32_t volume = 0;
    float adj = 0;
};

// A share day with open, high and low around the close.
Rec Day(std::string date, float close, std::int32_t volume = 1000, float adj = 0) {
    return {std::move(date), close - 0.01f, close + 0.05f, close - 0.05f, close, volume, adj};
}

class BarSeriesTest : public ::testing::Test {
protected:
    BarSeriesTest() {
        tc.UseDefaultFolders();
        req.RecType = 4;
        req.VolumeWanted = true;
    }

    // Writes the records (and `extraBytes` of a part record) as the price file.
    void WriteFile(const std::vector<Rec>& recs, int extraBytes = 0) {
        WriteFile(path, recs, extraBytes);
    }
    void WriteFile(const std::string& file, const std::vector<Rec>& recs, int extraBytes = 0) {
        std::string bytes(recs.size() * kPriceRecordLength + extraBytes, ' ');
        for (size_t i = 0; i < recs.size(); ++i) {
            PriceRecord r;
            r.Date = recs[i].date;
            r.Open = recs[i].open;
            r.High = recs[i].high;
            r.Low = recs[i].low;
            r.Close = recs[i].close;
            r.Volume = recs[i].volume;
            r.AdjFactor = recs[i].adj;
            EncodePriceRecord(r, bytes.data() + i * kPriceRecordLength);
        }
        tc.WriteFile(file, bytes);
    }

    // Loads records first to last of the file in the period (its stored code).
    void Load(const std::string& period, int first, int lastRecord) {
        req.period = PeriodOf(period);
        req.FirstRecord = static_cast<std::int16_t>(first);
        req.PriceCount = static_cast<std::int16_t>(lastRecord);
        s.LoadRecordNo = 0;
        RecordFile f(ctx.fs(), path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        LoadPriceData(req, f, s, last);
    }

    void LoadAll(const std::string& period, const std::vector<Rec>& recs) {
        WriteFile(recs);
        Load(period, 1, static_cast<int>(recs.size()));
    }

    std::vector<std::string> Dates() const {
        std::vector<std::string> out;
        for (int k = 0; k <= s.BarCount; ++k) out.push_back(s.Bars[k].Date.str());
        return out;
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
    const std::string path = "C:\\vornwin\\data\\TEST.WDT";
    LoadRequest req;
    BarSeries s;
    PriceRecord last;  // the last record read
};

// 2024-01-01 is a Monday.
std::vector<Rec> Week(const std::vector<int>& days, float close = 1.0f) {
    std::vector<Rec> out;
    for (int d : days) {
        char buf[9];
        std::snprintf(buf, sizeof buf, "202401%02d", d);
        out.push_back(Day(buf, close));
    }
    return out;
}

std::vector<Rec> Join(std::vector<std::vector<Rec>> parts) {
    std::vector<Rec> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(BarSeriesTest, DailyRangeAndWholeRecordCount) {
    std::vector<Rec> recs;
    for (int d = 1; d <= 10; ++d)
        recs.push_back(
            Day("202402" + std::string(d < 10 ? "0" : "") + std::to_string(d), 1.0f + d));
    // 30 bytes of a part record: the file holds 10 whole records, not 11.
    WriteFile(recs, 30);
    Load("A", 5, 9);
    EXPECT_EQ(s.RecordCount, 10);
    ASSERT_EQ(s.BarCount, 4);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(s.Bars[k].Date, recs[4 + k].date);
        EXPECT_FLOAT_EQ(s.Bars[k].Close, recs[4 + k].close);
    }
    EXPECT_FLOAT_EQ(s.PriceHigh, 10.05f);
    EXPECT_FLOAT_EQ(s.PriceLow, 5.95f);
    EXPECT_EQ(s.LoadRecordNo, 0);
    EXPECT_EQ(last.Date, "20240209");
}

TEST_F(BarSeriesTest, DailyZeroCloseCarriesThePreviousClose) {
    Rec zeroFirst{"20240102", 0, 0, 0, 0, 700};
    Rec zeroMid{"20240104", 0, 0, 0, 0, 500};
    LoadAll("A", {zeroFirst, Day("20240103", 2.0f), zeroMid, Day("20240105", 2.2f)});
    const auto& b = s.Bars;
    // At the start of the range the record stays a bar of zeros.
    EXPECT_EQ(b[0].Date, "20240102");
    EXPECT_EQ(b[0].High, 0);
    EXPECT_EQ(b[0].Close, 0);
    // In the middle it stands at the previous close with its own date and volume.
    EXPECT_EQ(b[2].Date, "20240104");
    EXPECT_EQ(b[2].Volume, 500);
    for (float v : {b[2].Open, b[2].High, b[2].Low, b[2].Close}) EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_FLOAT_EQ(s.PriceLow, 1.95f);
}

TEST_F(BarSeriesTest, DailyShareWithoutHighTakesTheClose) {
    LoadAll("A", {{"20240102", 0, 0, 0, 1.25f, 100}});
    const Bar& b = s.Bars[0];
    for (float v : {b.Open, b.High, b.Low, b.Close}) EXPECT_FLOAT_EQ(v, 1.25f);
    EXPECT_FLOAT_EQ(s.PriceHigh, 1.25f);
    EXPECT_FLOAT_EQ(s.PriceLow, 1.25f);
}

TEST_F(BarSeriesTest, DailyAdjustmentRecords) {
    LoadAll("A", {Day("20240102", 1), Day("20240103", 1, 1000, 0.5f), Day("20240104", 1)});
    EXPECT_EQ(s.Bars[0].AdjRecord, 0);
    EXPECT_EQ(s.Bars[1].AdjRecord, 2);
    EXPECT_EQ(s.Bars[2].AdjRecord, 0);
}

TEST_F(BarSeriesTest, WeeklyBreaks) {
    struct Case {
        const char* name;
        std::vector<Rec> recs;
        std::vector<std::string> dates;
    };
    const std::vector<Case> cases = {
        {"two full weeks, the second from Tuesday",
         Join({Week({1, 2, 3, 4, 5}), Week({9, 10, 11, 12})}),
         {"20240105", "20240112"}},
        {"a holiday inside the week",
         Join({Week({1, 2, 4, 5}), Week({8, 9, 10, 11, 12})}),
         {"20240105", "20240112"}},
        {"a one-day week joins the next",
         Join({Week({1, 2, 3, 4, 5}), Week({10}), Week({15, 16, 17, 18, 19})}),
         {"20240105", "20240119"}},
        {"a week ending on Tuesday, then Thursday and Friday",
         Join({Week({8, 9}), Week({18, 19})}),
         {"20240119"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAll("W", c.recs);
        EXPECT_EQ(Dates(), c.dates);
    }
    // Weeks across month ends, a leap day among them.
    LoadAll("W", {Day("20240130", 1), Day("20240131", 1), Day("20240201", 1), Day("20240205", 1),
                  Day("20240209", 1), Day("20240228", 1), Day("20240229", 1), Day("20240301", 1),
                  Day("20240304", 1)});
    EXPECT_EQ(Dates(), (std::vector<std::string>{"20240201", "20240209", "20240301", "20240304"}));
    // The last days the calendar holds; 31 December 9999 is a Friday.
    LoadAll("W", {Day("99991220", 1), Day("99991224", 1), Day("99991227", 1), Day("99991231", 1)});
    EXPECT_EQ(Dates(), (std::vector<std::string>{"99991224", "99991231"}));
}

TEST_F(BarSeriesTest, WeeklyBreaksFollowTheCalendar) {
    // Days of 1999 to 2001 (2000 a leap year), now and then a gap of up to
    // two weeks, against the rule worked out with the calendar's weekdays.
    std::vector<Rec> recs;
    std::vector<std::string> expected;
    int remembered = 0;
    std::uint32_t seed = 7;
    for (std::int32_t day = DaySerial(1999, 1, 1); day < DaySerial(2002, 1, 1);) {
        const std::string ymd = YmdOf(day);
        const int weekday = WeekdayOf(ymd);
        if (weekday < remembered) expected.push_back(recs.back().date);
        remembered = weekday < remembered ? 0 : weekday;
        recs.push_back(Day(ymd, 1));
        seed = seed * 1103515245u + 12345u;
        day += (seed >> 16) % 8 == 0 ? 1 + (seed >> 20) % 14 : 1;
    }
    expected.push_back(recs.back().date);
    LoadAll("W", recs);
    EXPECT_EQ(Dates(), expected);
}

TEST_F(BarSeriesTest, WeeklyLoadFailsOnADateThatIsNoDay) {
    WriteFile({Day("20240226", 1), Day("20240227", 1), Day("20240230", 1)});
    try {
        Load("W", 1, 3);
        FAIL() << "30 February accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    EXPECT_EQ(s.LoadRecordNo, 3);
}

TEST_F(BarSeriesTest, WeeklyBarSpansItsRecords) {
    std::vector<Rec> recs = {
        {"20240101", 1.00f, 1.10f, 0.95f, 1.05f, 100},
        {"20240102", 1.05f, 1.30f, 1.00f, 1.20f, 200, 0.5f},  // adjustment on Tuesday
        {"20240103", 1.20f, 1.25f, 0.90f, 1.10f, 300},
        {"20240108", 0, 1.40f, 1.10f, 1.30f, 400},            // no open on Monday
        {"20240109", 1.31f, 1.50f, 1.20f, 1.45f, 500, 0.8f},  // adjustment on the last day
    };
    LoadAll("W", recs);
    ASSERT_EQ(s.BarCount, 1);
    const Bar& a = s.Bars[0];
    EXPECT_EQ(a.Date, "20240103");
    EXPECT_FLOAT_EQ(a.Open, 1.00f);
    EXPECT_FLOAT_EQ(a.High, 1.30f);
    EXPECT_FLOAT_EQ(a.Low, 0.90f);
    EXPECT_FLOAT_EQ(a.Close, 1.10f);
    EXPECT_EQ(a.Volume, 600);
    EXPECT_EQ(a.AdjRecord, 0);  // only the period's last record counts
    const Bar& b = s.Bars[1];
    EXPECT_FLOAT_EQ(b.Open, 1.31f);  // the first non-zero open
    EXPECT_EQ(b.AdjRecord, 5);
    EXPECT_FLOAT_EQ(s.PriceHigh, 1.50f);
    EXPECT_FLOAT_EQ(s.PriceLow, 0.90f);
}

TEST_F(BarSeriesTest, WeeklyCloseOnlyTypesSpanTheirCloses) {
    req.RecType = 1;
    LoadAll("W", {{"20240101", 0, 0, 0, 5.0f, 10},
                  {"20240102", 0, 0, 0, 0, 10},
                  {"20240103", 0, 0, 0, 4.0f, 10},
                  {"20240104", 0, 0, 0, 6.0f, 10}});
    const Bar& b = s.Bars[0];
    EXPECT_FLOAT_EQ(b.High, 6.0f);
    EXPECT_FLOAT_EQ(b.Low, 4.0f);
    EXPECT_FLOAT_EQ(b.Close, 6.0f);
}

TEST_F(BarSeriesTest, WeeklyBarEndingOnZeroCloseTakesTheLastNonZeroClose) {
    LoadAll("W", {Day("20240104", 2.0f),
                  Day("20240105", 2.5f),
                  // The next week trades nothing at all.
                  {"20240108", 0, 0, 0, 0, 0},
                  {"20240109", 0, 0, 0, 0, 0}});
    ASSERT_EQ(s.BarCount, 1);
    const Bar& b = s.Bars[1];
    EXPECT_EQ(b.Date, "20240109");
    for (float v : {b.Open, b.High, b.Low, b.Close}) EXPECT_FLOAT_EQ(v, 2.5f);
}

TEST_F(BarSeriesTest, PeriodWithoutNonZeroLowTakesTheLastNonZeroClose) {
    // Share records that carry a high and a close but no low.
    std::vector<Rec> recs = {{"20240102", 1.0f, 1.2f, 0, 1.1f, 10},
                             {"20240103", 1.1f, 1.3f, 0, 1.2f, 10}};
    for (const char* period : {"W", "M"}) {
        SCOPED_TRACE(period);
        LoadAll(period, recs);
        EXPECT_FLOAT_EQ(s.Bars[0].Low, 1.2f);
        EXPECT_FLOAT_EQ(s.PriceLow, 1.2f);
    }
}

TEST_F(BarSeriesTest, PeriodWithoutNonZeroHighKeepsAHighOfZero) {
    // Share records with an open and a close but no high or low: the daily
    // chart skips such a day, and so the week or month has no bar to draw
    // (its open must not stand above a made-up high).
    const std::vector<Rec> recs = {Day("20240102", 4.0f),
                                   Day("20240103", 4.2f),
                                   {"20240205", 4.72f, 0, 0, 4.60f, 10},
                                   {"20240206", 4.50f, 0, 0, 4.53f, 10}};
    for (const char* period : {"W", "M"}) {
        SCOPED_TRACE(period);
        LoadAll(period, recs);
        ASSERT_EQ(s.BarCount, 1);
        const Bar& b = s.Bars[1];
        EXPECT_FLOAT_EQ(b.Open, 4.72f);
        EXPECT_EQ(b.High, 0);
        EXPECT_FLOAT_EQ(b.Low, 4.53f);  // the last non-zero close
        EXPECT_FLOAT_EQ(b.Close, 4.53f);
        EXPECT_FLOAT_EQ(s.PriceHigh, 4.25f);
    }
}

TEST_F(BarSeriesTest, PricesThatAreNoNumberReadAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A damaged share record: no finite high or low, and one without a
    // finite close, which stands at the close before it.
    const std::vector<Rec> recs = {Day("20240102", 2.0f),
                                   {"20240103", 2.1f, nan, -inf, 2.2f, 10},
                                   {"20240104", inf, 2.5f, 2.3f, nan, 10}};
    LoadAll("A", recs);
    const Bar& b = s.Bars[1];
    for (float v : {b.Open, b.High, b.Low, b.Close}) EXPECT_FLOAT_EQ(v, 2.2f);
    for (float v : {s.Bars[2].Open, s.Bars[2].High, s.Bars[2].Low, s.Bars[2].Close})
        EXPECT_FLOAT_EQ(v, 2.2f);
    EXPECT_FLOAT_EQ(s.PriceHigh, 2.5f);
    EXPECT_FLOAT_EQ(s.PriceLow, 1.95f);
    for (const char* period : {"W", "M"}) {
        SCOPED_TRACE(period);
        LoadAll(period, recs);
        ASSERT_EQ(s.BarCount, 0);
        const Bar& w = s.Bars[0];
        EXPECT_FLOAT_EQ(w.Open, 1.99f);
        EXPECT_FLOAT_EQ(w.High, 2.5f);
        EXPECT_FLOAT_EQ(w.Low, 1.95f);
        EXPECT_FLOAT_EQ(w.Close, 2.2f);
        EXPECT_FLOAT_EQ(s.PriceHigh, 2.5f);
        EXPECT_FLOAT_EQ(s.PriceLow, 1.95f);
    }
    // So the scale stays finite.
    ctx.chart.Series = s;
    const PriceRange range = SetChartScale(ctx.chart, {});
    EXPECT_FLOAT_EQ(range.top, 2.7f);
    EXPECT_FLOAT_EQ(ctx.chart.ScaleBase, 1.9f);
}

TEST_F(BarSeriesTest, MonthlyBarsAndVolumesInHundreds) {
    const std::vector<Rec> recs = {Day("20240130", 1.0f, 250), Day("20240131", 1.1f, 199),
                                   Day("20240201", 1.2f, 1000), Day("20240229", 1.3f, 1099)};
    LoadAll("A", recs);  // the same series held daily bars before
    LoadAll("M", recs);
    ASSERT_EQ(s.BarCount, 1);
    EXPECT_EQ(Dates(), (std::vector<std::string>{"20240131", "20240229"}));
    EXPECT_EQ(s.Bars[0].Volume, 3);
    EXPECT_EQ(s.Bars[1].Volume, 20);
    // The elements above BarCount stay empty.
    EXPECT_EQ(s.Bars.size(), 4u);
    EXPECT_EQ(s.Bars[2], Bar());
    EXPECT_EQ(s.Bars[3], Bar());
}

TEST_F(BarSeriesTest, VolumeStatistics) {
    struct Case {
        const char* name;
        bool wanted;
        std::vector<std::int32_t> volumes;
        std::int32_t min, max, avg;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"all equal", true, {500, 500, 500}, 1, 1500, 1500, true},
        {"zero volumes are not counted", true, {100, 0, 200, 201, 200}, 100, 201, 175, true},
        {"mean of 2.5 gives 2", true, {2, 3}, 2, 3, 2, true},
        {"not wanted", false, {100, 200}, 0, 0, 0, false},
        {"no volume", true, {0, 0}, 100000000, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rec> recs;
        int d = 1;
        for (auto v : c.volumes)
            recs.push_back(Day("202401" + std::string("0") + std::to_string(d++), 1, v));
        req.VolumeWanted = c.wanted;
        s.VolumeShown = !c.shown;
        LoadAll("A", recs);
        EXPECT_EQ(s.VolMin, c.min);
        EXPECT_EQ(s.VolMax, c.max);
        EXPECT_EQ(s.VolAvg, c.avg);
        EXPECT_EQ(s.VolumeShown, c.shown);
    }
}

TEST_F(BarSeriesTest, WeeklyVolumeBeyond32BitsFailsAtItsRecord) {
    // The same series held daily bars before; a failed load leaves none of them.
    for (const char* thenADateThatIsNoDay : {"20240104", "20240230"}) {
        SCOPED_TRACE(thenADateThatIsNoDay);
        WriteFile({Day("20240102", 1, 2000000000), Day("20240103", 1, 2000000000),
                   Day(thenADateThatIsNoDay, 1)});
        Load("A", 1, 3);
        try {
            Load("W", 1, 3);
            FAIL() << "no overflow";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::Overflow);
        }
        EXPECT_EQ(s.LoadRecordNo, 2);
        EXPECT_EQ(last.Date, "20240103");
        for (const Bar& b : s.Bars) EXPECT_EQ(b, Bar());
    }
}

TEST_F(BarSeriesTest, UnknownPeriodLeavesTheSeriesEmpty) {
    LoadAll("X", {Day("20240102", 1), Day("20240103", 2)});
    EXPECT_EQ(s.BarCount, 1);
    EXPECT_EQ(s.Bars.size(), 2u);
    EXPECT_EQ(s.Bars[0].Close, 0);
    EXPECT_EQ(s.Bars[1].Close, 0);
    EXPECT_EQ(s.LoadRecordNo, 0);
}

TEST_F(BarSeriesTest, AScanLoadsASeriesOfItsOwnAndLeavesTheChartAlone) {
    // The chart on screen: its bars, their scale and the record buffer.
    WriteFile({Day("20240102", 1.0f), Day("20240103", 1.2f), Day("20240104", 1.1f)});
    {
        RecordFile f(ctx.fs(), path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        LoadPriceData({1, 3, Period::Weekly, 4, true}, f, ctx.chart.Series, ctx.data.PriceRec);
    }
    SetChartScale(ctx.chart, {});
    const ChartState before = ctx.chart;
    const PriceRecord record = ctx.data.PriceRec;

    // A scan walks another security, daily and without volume.
    const std::string other = "C:\\vornwin\\data\\OTHER.WDT";
    WriteFile(other, {Day("20230301", 7.0f, 50), Day("20230302", 8.0f, 60)});
    BarSeries scan;
    PriceRecord scanRecord;
    RecordFile f(ctx.fs(), other, kPriceRecordLength, RecordFile::Mode::ReadOnly);
    LoadPriceData({1, 2, Period::Daily, 4, false}, f, scan, scanRecord);

    ASSERT_EQ(scan.BarCount, 1);
    EXPECT_FLOAT_EQ(scan.Bars[1].Close, 8.0f);
    EXPECT_EQ(scanRecord.Date, "20230302");
    EXPECT_TRUE(ctx.chart == before);
    EXPECT_EQ(ctx.chart.Series.BarCount, 0);  // one weekly bar
    EXPECT_EQ(ctx.data.PriceRec.Date, record.Date);
}

}  // namespace
}  // namespace vorn
