#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "oscillators/CompareSeries.h"
#include "oscillators/OscDispatch.h"
#include "oscillators/OscRMO.h"
#include "oscillators/OscRMX.h"
#include "oscillators/PanelFixture.h"
#include "oscillators/ShowRMX.h"
#include "support/RecordBytes.h"

namespace vorn {
namespace {

using test::PanelTest;

std::vector<PriceRecord> Records(const std::vector<std::pair<std::string, float>>& days) {
    std::vector<PriceRecord> out;
    for (const auto& [date, close] : days) {
        PriceRecord r;
        r.Date = date;
        r.Close = close;
        out.push_back(r);
    }
    return out;
}

std::string FileOf(const std::vector<std::pair<std::string, float>>& days) {
    std::string bytes;
    for (const auto& [date, close] : days)
        bytes += test::PriceDay(date, close, close, close, close);
    return bytes;
}

TEST(PairByDate, SameDayOrTheLatestBefore) {
    struct Case {
        const char* what;
        std::vector<std::string> dates;
        std::vector<std::string> compare;
        std::vector<std::int32_t> pairs;
    };
    const Case cases[] = {
        {"same days",
         {"20240102", "20240103", "20240104"},
         {"20240102", "20240103", "20240104"},
         {0, 1, 2}},
        {"a day missing in the compare file",
         {"20240102", "20240103", "20240104"},
         {"20240102", "20240104"},
         {0, 0, 1}},
        {"a day missing in the security's",
         {"20240102", "20240104"},
         {"20240102", "20240103", "20240104"},
         {0, 2}},
        {"weekly bars: their last days",
         {"20240105", "20240112"},
         {"20240104", "20240105", "20240108", "20240111", "20240115"},
         {1, 3}},
        {"before the compare file's first record", {"20240101", "20240102"}, {"20240102"}, {-1, 0}},
        {"after its last: nothing stale",
         {"20240102", "20240103", "20240104"},
         {"20240101", "20240102"},
         {1, -1, -1}},
        {"an empty compare file", {"20240102"}, {}, {-1}},
    };
    std::vector<std::int32_t> pairs;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<Bar> bars(k.dates.size());
        std::vector<PriceRecord> records(k.dates.size()), compare(k.compare.size());
        for (std::size_t i = 0; i < k.dates.size(); ++i)
            bars[i].Date = records[i].Date = k.dates[i];
        for (std::size_t i = 0; i < k.compare.size(); ++i) compare[i].Date = k.compare[i];
        PairByDate(bars, compare, pairs);
        EXPECT_EQ(pairs, k.pairs);
        PairByDate(records, compare, pairs);
        EXPECT_EQ(pairs, k.pairs);
    }
}

TEST(RelativeMovement, RatiosAgainstTheirMean) {
    // Ratios compare close / (close x 100): 1, 2, 1.6 (bar 2 has no close and
    // bar 3 no compare record: neither enters the window), 1.8.
    std::vector<Bar> bars = test::CloseBars({1, 1, 0, 0.5f, 1, 1});
    const std::vector<PriceRecord> compare =
        Records({{"a", 100}, {"b", 200}, {"c", 999}, {"d", 80}, {"e", 180}});
    const std::vector<std::int32_t> pairs = {0, 1, 2, 3, -1, 4};
    RmxSeries rmx;
    RmxCompute(bars, compare, pairs, 2, {121, 98}, rmx);
    const std::vector<float> values = {0, -0.5f, 0, 0.2f, 0, -0.1f};
    ASSERT_EQ(rmx.Values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(rmx.Values[i], values[i], 1e-6) << i;
    EXPECT_FLOAT_EQ(rmx.Min, -0.5f);
    EXPECT_NEAR(rmx.Max, 0.2f, 1e-6);
    // Where 0 stood under the range so far: none while it is empty, then at
    // the bottom of 121 less 98 x 0.5 / 0.5, then 98 x 0.5 / 0.7 above it.
    EXPECT_EQ(rmx.ZeroLevels, (std::vector<std::int16_t>{0, 23, 0, 51, 0, 51}));

    // RMO passes over a close of 0 on either side.
    std::vector<PriceRecord> records = Records({{"a", 1}, {"b", 1}, {"c", 0}, {"d", 0.5f}});
    std::vector<PriceRecord> cmp = Records({{"a", 100}, {"b", 200}, {"c", 150}, {"d", 0}});
    RmoSeries rmo;
    RmoCompute(records, cmp, std::vector<std::int32_t>{0, 1, 2, 3}, 2, rmo);
    EXPECT_EQ(rmo.Values, (std::vector<float>{0, -0.5f, 0, 0}));

    RmxCompute(bars, compare, pairs, 0, {121, 98}, rmx);
    RmoCompute(records, cmp, std::vector<std::int32_t>{0, 1, 2, 3}, -1, rmo);
    EXPECT_EQ(rmx.Values, std::vector<float>(6, 0));
    EXPECT_EQ(rmo.Values, std::vector<float>(4, 0));
}

class ComparePanelTest : public PanelTest {
protected:
    ComparePanelTest() {
        ctx.chartsettings.CompFile = kCompFile;
        ctx.chart.DataFile = "SEC.WDT";
    }

    void WriteCompare(const std::vector<std::pair<std::string, float>>& days) {
        tc.WriteFile(kCompFile, FileOf(days));
    }
    // Bars of these dates and closes.
    void SetDatedBars(const std::vector<std::pair<std::string, float>>& days) {
        std::vector<Bar> bars;
        for (const auto& [date, close] : days)
            bars.push_back({std::string_view(date), close, close, close, close, 0, 0});
        SetBars(bars);
    }

    static constexpr const char* kCompFile = "C:\\vornwin\\data\\XAO.WDT";
};

// Ratios 1, 2, 1.6, 1.8, 1.3 give the values 0, -0.5, 0.2, -0.1, 0.25. The
// panel's own scale of height 144 puts the frame from 3 to 141 and the plot
// band from 23 to 121 (98 units, 0.75 / 98 a unit); 0 stands at 56 and stood
// at 51 at bar 3; the centre is 72.
TEST_F(ComparePanelTest, RmxPanel) {
    ctx.chartsettings.RmxP = 2;
    ctx.chartsettings.RmxA = 3;
    const std::vector<std::string> dates = {"20240102", "20240103", "20240104", "20240105",
                                            "20240108"};
    WriteCompare({{"20231229", 5000},  // before the chart: not paired
                  {dates[0], 100},
                  {dates[1], 200},
                  {dates[2], 160},
                  {dates[3], 180},
                  {dates[4], 130}});
    SetDatedBars({{dates[0], 1}, {dates[1], 1}, {dates[2], 1}, {dates[3], 1}, {dates[4], 1}});
    ctx.osc.OscCode = "RMX";
    ASSERT_TRUE(DrawOscillator(ctx, Target()));

    const std::vector<std::string> expected = {
        "V,42,323,500,323,16",  // the highest value, 0.25
        "V,42,421,500,421,16",  // the lowest, -0.5
        "L,42,330,500,330,16",
        "T,8.25,19,324,O/B,27",
        "L,42,408,500,408,16",
        "T,8.25,19,402,O/S,27",
        // Ticks at 0.2, 0.4, 0.6 and 1 of the highest and of the lowest.
        "L,42,349,38,349,16",
        "L,42,369,38,369,16",
        "L,42,343,38,343,16",
        "L,42,382,38,382,16",
        "L,42,336,38,336,16",
        "L,42,395,38,395,16",
        "L,42,323,38,323,16",
        "L,42,421,38,421,16",
        "B,42,303,500,441,16",
        "T,8.25,44,305,RMX Oscillator ( 2 Period)   Compared to XAO    3 Ave           "
        "CenterLine =  16  (21),27",
        // Positions 121, 30, 69, 23 from bar 1; the line from bar P = 2 on.
        "H,52,421,62,330,45",
        "H,62,330,72,369,45",
        "H,62,351,72,351,47",  // the zero level, from bar 3 on
        "H,72,369,82,323,45",
        "L,72,373,82,341,46",  // the mean of the last three positions
        "H,72,351,82,356,47",
        "T,8.25,432,455,RMX    97 (51),27",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PanelTop, 3);
    EXPECT_EQ(ctx.osc.PanelBottom, 141);
    EXPECT_EQ(ctx.osc.PlotX, 82);
    EXPECT_EQ(panel.ScaleHeight(), 144);
    EXPECT_EQ(panel.ScaleWidth(), 600);
    EXPECT_FALSE(tc.busy.busy);
}

// Weekly bars meet the compare closes of their last days, further back than
// BarCount + 1 daily records; a compare file that ends before the last bar
// pairs nothing after its end.
TEST_F(ComparePanelTest, RmxPairsWeeklyBarsByDate) {
    ctx.chartwin.ChartPeriod = Period::Weekly;
    ctx.chartsettings.RmxPW = 2;
    std::vector<std::pair<std::string, float>> days;
    for (const char* day : {"01", "02", "03", "04", "05", "08", "09", "10", "11", "12"})
        days.push_back({std::string("202401") + day, 1000});
    days[4].second = 100;  // Friday 5 January
    days[9].second = 200;  // Friday 12 January
    days.push_back({"20240119", 160});
    WriteCompare(days);
    SetDatedBars({{"20240105", 1}, {"20240112", 1}, {"20240119", 1}});
    OscRMX(ctx, Target());
    // Values 0, -0.5, 0.2: the line from bar 1 at the bottom to bar 2 at the top.
    EXPECT_EQ(LinesIn(45), (std::vector<std::vector<double>>{{52, 121, 62, 23}}));

    days.pop_back();
    WriteCompare(days);
    panel.Forget();
    OscRMX(ctx, Target());
    EXPECT_TRUE(LinesIn(45).empty());
    EXPECT_EQ(panel.Calls("Line").size(), 12u);  // the limit, reference and tick lines
}

// Security records 1 to 8, a day missing in the security's file which the
// compare file holds. Ratios 1, 2, 1, 1.2, 1, 1.2, 1.1, 3 give the values
// from record 2 on -0.5, 0.5, -0.1, 0.1, -0.1, 0.05, -0.95. The chart shows
// records 5 to 7: records 4 to 7 are placed, at 32 to 62, by the extremes of
// records 2 and 3 (s = 1 / 80 over the band from 22 to 102); record 8 is past
// the chart's last record.
TEST_F(ComparePanelTest, RmoPanel) {
    ctx.chartsettings.RmoP = 2;
    ctx.chartsettings.RmoA = 2;
    ctx.chartsettings.CompFile = "C:\\vornwin\\data\\X,AO.WDT";
    const std::vector<std::pair<std::string, float>> ratios = {
        {"20240101", 1}, {"20240102", 2},    {"20240103", 1},    {"20240104", 1.2f},
        {"20240105", 1}, {"20240107", 1.2f}, {"20240108", 1.1f}, {"20240109", 3}};
    std::vector<std::pair<std::string, float>> security, compare;
    for (const auto& [date, ratio] : ratios) {
        security.push_back({date, 1});
        compare.push_back({date, ratio * 100});
    }
    compare.insert(compare.begin() + 5, {"20240106", 999});
    tc.WriteFile("C:\\vornwin\\data\\X,AO.WDT", FileOf(compare));
    tc.WriteFile("C:\\vornwin\\data\\SEC.WDT", FileOf(security));
    ctx.chart.Series.FirstRecord = 5;
    ctx.chart.Series.PriceCount = 7;
    ctx.osc.OscCode = "RMO";
    ASSERT_TRUE(DrawOscillator(ctx, Target()));

    // The compare name keeps its comma on the panel, not in the record.
    EXPECT_EQ(panel.Texts()[0], "RMO Oscillator ( 2 Period)   Compared to X,AO    2 Ave");
    const std::vector<std::string> expected = {
        "B,42,302,500,422,16",
        "T,8.25,44,304,RMO Oscillator ( 2 Period)   Compared to XAO    2 Ave,27",
        "L,42,361,500,361,48",
        "L,42,327,500,327,16",
        "T,8.25,2,321, +80,27",
        "L,42,397,500,397,16",
        "T,8.25,2,391, -80,27",
        // Positions 70, 54, 70, 58; no segment into the first two points;
        // the average (62, 62, 64) starts at the third.
        "H,42,354,52,370,45",
        "L,52,362,62,364,46",
        "H,52,370,62,358,45",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ctx.osc.PlotX, 62);
    EXPECT_EQ(ctx.data.PriceCount, 8);
}

// An invalid compare file: its message only. One that goes after the check:
// RMX gives the panel its colours and scale, RMO its border, title and lines.
TEST_F(ComparePanelTest, CompareFileInvalidOrGone) {
    ctx.chartsettings.RmxP = ctx.chartsettings.RmoP = 2;
    SetDatedBars({{"20240102", 1}, {"20240103", 1}, {"20240104", 1}});
    WriteCompare({{"20240102", 100}, {"20240103", 200}, {"20240104", 150}});
    tc.WriteFile(DrawingRecordPath(ctx), "B,1,2,3,4,5\r\n");
    ctx.chartsettings.CompFile = "XAO.WDT";  // no folder
    for (const char* code : {"RMX", "RMO"}) {
        ctx.osc.OscCode = code;
        EXPECT_TRUE(DrawOscillator(ctx, Target()));
    }
    EXPECT_EQ(tc.messages.Texts().size(), 2u);
    EXPECT_TRUE(panel.calls.empty());
    EXPECT_EQ(tc.busy.changes, 0);
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "B,1,2,3,4,5\r\n");

    ctx.chartsettings.CompFile = kCompFile;
    tc.busy.onChange = [&](bool busy) {
        if (busy) std::filesystem::remove(tc.Host(kCompFile));
    };
    OscRMX(ctx, Target());
    std::vector<std::string> ops;
    for (const auto& call : panel.calls) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"SetBackColour", "SetForeColour", "SetScale"}));
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "B,1,2,3,4,5\r\n");

    WriteCompare({{"20240102", 100}});
    tc.WriteFile(DrawingRecordPath(ctx), "");
    OscRMO(ctx, Target());
    std::string kinds;
    for (const std::string& line : Record()) kinds += line.substr(0, 1);
    EXPECT_EQ(kinds, "BTLLTLT");
    EXPECT_EQ(tc.messages.Texts().size(), 2u);
    EXPECT_FALSE(tc.busy.busy);
}

TEST(ShowRmx, ValuesSummedAfreshInSinglePrecision) {
    struct Case {
        const char* what;
        std::vector<float> closes, compare;
        int period;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"ratios 1, 1, .5, .5, 1, 1",
         {1, 1, 2, 2, 1, 1},
         {100, 100, 100, 100, 100, 100},
         2,
         {0, 0, 0.25f, 0, -0.25f, 0}},
        // 2^24 + 1 + 1 is 2^24 in single precision: the mean 5592405.5, not
        // the 5592406 of a sum kept more exactly.
        {"a running sum rounds otherwise",
         {1, 1, 1},
         {1677721600, 100, 100},
         3,
         {0, 0, 5592404.5f}},
        {"no period", {1, 1}, {100, 100}, 0, {0, 0}},
    };
    RmxSeries out;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::vector<Bar> bars = test::CloseBars(k.closes);
        std::vector<PriceRecord> compare(k.compare.size());
        std::vector<std::int32_t> pairs;
        for (std::size_t i = 0; i < compare.size(); ++i) {
            compare[i].Close = k.compare[i];
            pairs.push_back(static_cast<std::int32_t>(i));
        }
        ShowRmxCompute(bars, compare, pairs, k.period, 960, 920, out);
        EXPECT_EQ(out.Values, k.values);
    }
}

// The window's RMX panel, 1000 high (frame 20 to 980, plot band 40 to 960),
// bars 3 apart, recorded from 1200.
class ShowRmxTest : public ComparePanelTest {
protected:
    ShowRmxTest() {
        ctx.osc.OscHost = OscHost::MultiOsc;
        ctx.osc.AnalPanelOffset = 1200.4;
        ctx.osc.AnalAutoRedraw = -1;
        ctx.chartwin.MultiOscOn = true;
        ctx.chartwin.Spacing = 3;
        ctx.chartsettings.RmxP = 2;
        const char* dates[] = {"20240102", "20240103", "20240104",
                               "20240105", "20240108", "20240109"};
        const float closes[] = {1, 1, 2, 2, 1, 1};
        std::vector<std::pair<std::string, float>> bars, compare;
        for (int i = 0; i < 6; ++i) {
            bars.push_back({dates[i], closes[i]});
            compare.push_back({dates[i], 100});
        }
        SetDatedBars(bars);
        WriteCompare(compare);
    }
    void Draw() { ShowRMX(ctx, {tall, ctx.chart, nullptr}); }

    test::RecordingPicture tall{640, 1000};
};

// Values 0, 0, .25, 0, -.25, 0: the line from bar 2 at the top to bar 4 at
// the bottom; 0 stood at the bottom at bar 2 and in the middle at bar 4.
TEST_F(ShowRmxTest, Panel) {
    Draw();
    const std::vector<std::string> expected = {
        "L,42,1332,500,1332,16",
        "T,8.25,19,1326,O/B,27",
        "L,42,2068,500,2068,16",
        "T,8.25,19,2062,O/S,27",
        "B,42,1220,500,2180,16",
        "T,8.25,44,1222,RMX Oscillator ( 2 Period)   Compared to XAO    0 Ave,27",
        "H,48,1240,54,2160,45",
        "H,48,2160,54,1700,47",
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(tall.Calls("Cls").size(), 1u);
    EXPECT_EQ(ctx.osc.PanelTop, 20);
    EXPECT_EQ(ctx.osc.PanelBottom, 980);
    EXPECT_EQ(ctx.osc.PlotX, 57);
    EXPECT_FALSE(tc.busy.busy);
}

TEST_F(ShowRmxTest, NoPeriodOrNoCompareRecords) {
    ctx.chartsettings.RmxP = 0;
    Draw();
    EXPECT_TRUE(tall.calls.empty());
    EXPECT_TRUE(Record().empty());

    // The daily keys on every period; an empty compare file: frame, lines and
    // title, no curve.
    ctx.chartwin.ChartPeriod = Period::Weekly;
    ctx.chartsettings.RmxP = 100;
    ctx.chartsettings.RmxA = 20;
    WriteCompare({});
    Draw();
    const std::vector<std::string> expected = {
        "L,42,1332,500,1332,16",
        "T,8.25,19,1326,O/B,27",
        "L,42,2068,500,2068,16",
        "T,8.25,19,2062,O/S,27",
        "B,42,1220,500,2180,16",
        "T,8.25,44,1222,RMX Oscillator ( 100 Period)   Compared to XAO    20 Ave,27",
    };
    EXPECT_EQ(Record(), expected);
}

}  // namespace
}  // namespace vorn
